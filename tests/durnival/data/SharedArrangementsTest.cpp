/*
 * Sends arrangements from one FilterState to another through the shared store. Publishing offers
 * the visible events whose type the mask allows, and fetching replaces the receiver's events of
 * the shared types while its other events stay.
 */
#include "Durnival/data/SharedArrangements.h"

#include "tests/durnival/equipment/StoredFixture.h"

namespace {

using SharedArrangements = StoredFixture;

TEST_F(SharedArrangements, OnlyVisibleEventsOfTheSharedTypesTravel) {
    const ArrangerLock lock;
    // Bits 0 and 1 let chords and variations through; bit 2, for mutes, stays clear.
    Libraries().SharedArrangementMask[2] = 0b011;
    const auto chord = [](Tick time) { return TBandStrg::ForChord(time, 96, {}); };
    const auto mute = [](Tick time) { return TBandStrg::ForMute(time, 96, 1); };
    const TBandStrg fill = TBandStrg::ForVariation(20, 96, 256);
    TBandStrg hidden = TBandStrg::ForVariation(30, 96, 0);
    hidden.SetHidden(true);

    FilterState sender, receiver;
    sender.arrangements[18] = sender.arrangements[19] = Arrangement{{chord(0), mute(10), fill, hidden}};
    receiver.arrangements.fill(Arrangement{{chord(5), mute(15)}});
    PublishSharedArrangement(sender, 18);
    PublishSharedArrangement(sender, 3);
    FetchSharedArrangement(receiver, kAllSharedTracks);

    // The receiver's chord at 5 gives way to the sender's at 0, its own mute stays, and the list
    // remains in time order.
    EXPECT_EQ(receiver.arrangements[18].Events(), (TBandStrgList{chord(0), mute(15), fill}));
    // Arrangement 19 was never published, so fetching it removes the chord and brings nothing in
    // return.
    EXPECT_EQ(receiver.arrangements[19].Events(), TBandStrgList{mute(15)});
    EXPECT_EQ(receiver.arrangements[2].Events(), (TBandStrgList{chord(5), mute(15)}));
}

}  // namespace
