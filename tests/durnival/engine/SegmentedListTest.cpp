/*
 * Tests a list that stores its entries in segments of fixed size but has to behave like one array.
 * The first test applies the same steps to the list and to a vector and compares them after each
 * step. The second checks what a vector does not promise, that entries keep their addresses while
 * the list grows, and that searches work across the segments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Durnival/engine/arpeggio/SegmentedList.h"

namespace {

// The standard algorithms pick their method by this concept: without it, a binary search would
// walk through the list step by step.
static_assert(std::random_access_iterator<SegmentedList<int>::iterator>);
static_assert(std::random_access_iterator<SegmentedList<int>::const_iterator>);

enum class Op { Append, Insert, Erase, Clear };

struct Step {
    Op op;
    int at = 0;
    int count = 0;
};

/// Appends and inserts the numbers from `next` on.
template <class Sequence>
void Apply(Sequence& sequence, const Step& step, int& next) {
    switch (step.op) {
    case Op::Append:
        for (int done = 0; done < step.count; ++done) sequence.push_back(next++);
        break;
    case Op::Insert:
        sequence.insert(sequence.begin() + step.at, next++);
        break;
    case Op::Erase:
        sequence.erase(sequence.begin() + step.at, sequence.begin() + step.at + step.count);
        break;
    case Op::Clear:
        sequence.clear();
        break;
    }
}

// A segment holds 256 entries.
TEST(SegmentedList, KeepsItsOrderAcrossSegmentsAsAVectorWould) {
    // The sizes run 700, 701, 702, 703, 403, 200, 800, 800, 0, 513 and 514. With 513 entries two
    // segments are full and the third holds one, so the last insert has to push entries over two
    // borders.
    const Step steps[]{
        {.op = Op::Append, .count = 700},
        {.op = Op::Insert, .at = 256},
        {.op = Op::Insert, .at = 0},
        {.op = Op::Insert, .at = 702},               // at the end
        {.op = Op::Erase, .at = 10, .count = 300},   // from within the first segment to the second
        {.op = Op::Erase, .at = 200, .count = 203},  // to the end
        {.op = Op::Append, .count = 600},            // into segments that held entries before
        {.op = Op::Erase, .at = 0, .count = 0},
        {.op = Op::Clear},
        {.op = Op::Append, .count = 513},
        {.op = Op::Insert, .at = 256},
    };
    SegmentedList<int> list;
    std::vector<int> expected;
    int nextInList = 0, nextExpected = 0;
    for (std::size_t index = 0; index < std::size(steps); ++index) {
        Apply(list, steps[index], nextInList);
        Apply(expected, steps[index], nextExpected);
        ASSERT_EQ(list.size(), expected.size()) << "step " << index;
        ASSERT_TRUE(std::ranges::equal(list, expected)) << "step " << index;
        // On an empty sequence back() is undefined, and one step clears everything.
        if (!expected.empty()) {
            ASSERT_EQ(list.back(), expected.back()) << "step " << index;
        }
    }
}

TEST(SegmentedList, NeverMovesWhatItHoldsAndSearchesLikeAnArray) {
    SegmentedList<int> list;
    for (int number = 0; number < 300; ++number) list.push_back(number);
    // Both sides of the first border, 255 and 256, and the last entry before the list grows on to
    // 391 segments.
    const std::vector<const int*> places{&list[0], &list[255], &list[256], &list[299]};
    for (int number = 300; number < 100'000; ++number) list.push_back(number);
    EXPECT_EQ((std::vector<const int*>{&list[0], &list[255], &list[256], &list[299]}), places);

    const SegmentedList<int>& sorted = list;
    // Each number is its own index, so the position found must equal the number. The last segment
    // is only partly filled, and 99'999 is its last entry.
    for (const int number : {0, 255, 256, 511, 512, 99'999}) {
        EXPECT_EQ(std::ranges::lower_bound(sorted, number) - sorted.begin(), number);
        EXPECT_EQ(sorted.begin()[number], number);
    }
    EXPECT_EQ(std::ranges::upper_bound(sorted, 99'999), sorted.end());
}

}  // namespace
