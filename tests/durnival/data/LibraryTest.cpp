/*
 * Checks the order of events in an arrangement and the upkeep of pointers into the style library.
 * The library owns its styles and presets, while presets, arrangement events and Watched hold
 * plain references. Replacing or deleting an entry therefore has to update each of these.
 */
#include <gmock/gmock.h>

#include "Durnival/data/StyleLibrary.h"

namespace {

using enum ArrangementEventType;

std::vector<ArrangementEventType> TypesOf(const Arrangement& arrangement) {
    std::vector<ArrangementEventType> types;
    for (const TBandStrg& event : arrangement.Events()) types.push_back(event.type);
    return types;
}

// The second number of an event is its ticks per quarter, so times are compared in quarters. 960
// at 960 is one quarter, and 100 at 96 is a little more, which puts the phrase inserted first at
// the end.
TEST(Arrangement, OrdersByTheTimeHeardThenByTypeThenByArrival) {
    Arrangement arrangement;
    arrangement.Insert({100, 96, Phrase});
    for (const auto type : {Chord, Variation, Mute, StyleChange, Arpeggiator, Phrase})
        arrangement.Insert({960, 960, type});
    EXPECT_THAT(TypesOf(arrangement),
                testing::ElementsAre(Phrase, StyleChange, Arpeggiator, Variation, Chord, Mute, Phrase));
    // 480 at 480 is one quarter too. The new chord goes behind the chord already there and ahead
    // of the mute, which is index 5.
    EXPECT_EQ(arrangement.Insert({480, 480, Chord}), 5u);
}

TEST(StyleLibrary, ReplacingMovesEveryReferenceAndDeletingLeavesNone) {
    const ArrangerLock lock;
    Library<StyleDat>& phrases = Libraries().phrases;
    StyleDat* old = phrases.Add(std::make_unique<StyleDat>());
    const ArpPreset* preset =
        addArpeggioPreset(std::make_unique<ArpPreset>(ArpPreset{.name = "P", .phraseStyle = old}));
    const Watched<StyleDat> watched{old};
    Arrangement& shared = Libraries().SharedArrangements[3];
    TBandStrg event = TBandStrg::ForPhrase(0, 96, old, 0, PhraseLengthType::Duration, 1);
    shared.Insert(event);
    event.type = Chord;  // once a phrase, so it still holds the pointer
    shared.Insert(event);

    const std::uint64_t revision = shared.Revision();
    const StyleDat* next = phrases.Replace(old, std::make_unique<StyleDat>());
    EXPECT_THAT((std::array{watched.Get(), preset->phraseStyle, shared.Events()[0].phrase, phrases.Get(0)}),
                testing::Each(next));
    // Exchanging the pointer inside an event counts as a change of the arrangement, though no
    // event came or went.
    EXPECT_NE(shared.Revision(), revision);

    // Deleting removes the event that plays the phrase. The chord event stays, with its left-over
    // pointer set to null.
    phrases.Clear();
    ASSERT_THAT(TypesOf(shared), testing::ElementsAre(Chord));
    EXPECT_THAT((std::array{watched.Get(), preset->phraseStyle, shared.Events()[0].phrase, phrases.Get(0)}),
                testing::Each(nullptr));
}

TEST(StyleLibrary, APresetReplacesItsNamesakeInPlace) {
    const ArrangerLock lock;
    // The libraries are shared by the whole process, and the preset added by the test above would
    // upset the count and the index.
    Libraries().presets.Clear();
    const auto add = [](const char* name) { return addArpeggioPreset(std::make_unique<ArpPreset>(ArpPreset{name})); };
    // Names are compared with their case, so "up" becomes a second entry. The second "Up" takes
    // over slot 0, and the watcher follows it.
    const Watched<ArpPreset> watched{add("Up")};
    add("up");
    const ArpPreset* next = add("Up");
    EXPECT_EQ(Libraries().presets.Count(), 2);
    EXPECT_EQ(getArpPreset(0), next);
    EXPECT_EQ(watched.Get(), next);
}

}  // namespace
