#include "Kalvex/BlockStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Up and down across the edges of many blocks, and emptied now and then, it answers as a vector does.
TEST(BlockStack, AnswersAsAVectorAcrossTheEdgesOfItsBlocksAndNeverMovesAnItem) {
    BlockStack<int> stack;
    std::vector<int> expected;
    std::vector<const int*> addresses;  // of each item, when it was pushed
    std::size_t deepest = 0;
    std::minstd_rand random{7};
    for (int step = 0; step < 200'000; ++step) {
        const unsigned roll = random() % 100'000;
        if (roll == 0) {
            stack.clear();
            expected.clear();
            addresses.clear();
        } else if (roll < 52'000 || expected.empty()) {
            stack.push_back(step);
            expected.push_back(step);
            addresses.push_back(&stack.back());
        } else {
            stack.pop_back();
            expected.pop_back();
            addresses.pop_back();
        }
        ASSERT_EQ(stack.empty(), expected.empty()) << "step " << step;
        deepest = std::max(deepest, expected.size());
        if (expected.empty()) continue;
        ASSERT_EQ(stack.back(), expected.back()) << "step " << step;
        ASSERT_EQ(&stack.back(), addresses.back()) << "step " << step;
    }
    EXPECT_GT(deepest, 3000u);  // some blocks deep
}

}  // namespace
