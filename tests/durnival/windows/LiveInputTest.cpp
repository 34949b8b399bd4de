/*
 * Checks the live input controls in both directions: what is typed or clicked must appear in the
 * saved state, and a loaded state must appear in the controls. Controls are found by number and
 * affect each other, so the order of the entries matters.
 */
#include "tests/durnival/windows/DurnivalPage.h"

namespace {

using namespace host;

// Entries without a number continue from the one above, so kStop is 1307 and kArpOn is 1354.
enum Id {
    kChordQuantize = 1305,
    kArpQuantize,
    kStop,
    kChordLow,
    kChordOn,
    kChordHigh,
    kChordChannel,
    kRealtime = 1313,
    kArpLow,
    kArpHigh = 1353,
    kArpOn,
};

using LiveInputTab = DurnivalPage;

TEST_F(LiveInputTab, EveryControlReachesTheFilter) {
    // Note names count octaves from 0, so C5 is 60. The chord range is kept at least 11 keys from
    // low to high by moving the other end: low 60 pushes high to 71 (B5), and high 30 (F#2) then
    // pulls low to 19 (G1). The arpeggio range is not adjusted, so 96 to 48 stays.
    Enter(At(kChordLow), "C5");
    // Channels are typed from 1 and stored from 0; 99 is limited to 16 and stored as 15.
    Enter(At(kChordChannel), "99");
    EXPECT_EQ(At(kChordHigh).Text(), "B5");
    Enter(At(kChordHigh), "F#2");
    Enter(At(kArpLow), "C8");
    EXPECT_EQ(At(kChordLow).Text(), "G1");
    Enter(At(kArpHigh), "C4");
    Choose(At(kChordQuantize), "64nd Triplet");
    Choose(At(kArpQuantize), "None");
    Choose(At(kStop), "Ask What to Do");
    Click(At(kRealtime));
    // Switching off comes after the entries because it disables the controls they use.
    Click(At(kChordOn));
    for (const int id : {kChordLow, kChordHigh, kChordChannel, kChordQuantize, kStop}) EXPECT_FALSE(At(id).IsEnabled());
    EXPECT_TRUE(At(kArpLow).IsEnabled());
    Click(At(kArpOn));
    for (const int id : {kArpLow, kArpHigh, kArpQuantize}) EXPECT_FALSE(At(id).IsEnabled());

    EXPECT_EQ(Saved().state.live, (LiveOptions{.chord{.on = false, .keyLow = 19, .keyHigh = 30, .quantize = 13},
                                               .chordChannel = 15,
                                               .chordTreatment = LiveChordTreatment::Ask,
                                               .arpeggio{.on = false, .keyLow = 96, .keyHigh = 48, .quantize = 0},
                                               .realtime = true}));
}

TEST_F(LiveInputTab, ShowsALoadedStateWithoutChangingIt) {
    Project project;
    // A range of 36 to 40 is narrower than typing allows, but loading must leave it as it is.
    project.state.live = LiveOptions{.chord{.keyLow = 36, .keyHigh = 40, .quantize = 6},
                                     .chordChannel = 4,
                                     .chordTreatment = LiveChordTreatment::Keep,
                                     .arpeggio{.on = false, .keyLow = 61, .quantize = 1},
                                     .realtime = true};
    Load(project);
    std::string shown;
    for (const int id : {kChordLow, kChordHigh, kChordQuantize, kChordChannel, kStop, kArpLow, kArpQuantize}) {
        shown += At(id).Text() + '|';
    }
    EXPECT_EQ(shown, "C3|E3|Eighth|5|Keep Live Chords|C#5|Whole|");
    EXPECT_FALSE(At(kArpOn).IsChecked());
    EXPECT_TRUE(At(kRealtime).IsChecked());

    Close();
    track.Filter().Disconnect();
    // Changed between disconnecting and connecting, so that the filter meets a host without a
    // pulse. The box is then cleared and disabled, but the saved state must keep realtime = true.
    context.offersPulse = false;
    track.Filter().Connect(context.Unknown());
    Reopen();
    EXPECT_EQ(At(kRealtime).Text(), "Enable realtime generation: not possible due to restrictions of host application");
    EXPECT_FALSE(At(kRealtime).IsEnabled() || At(kRealtime).IsChecked());
    EXPECT_EQ(Saved().state.live, project.state.live);
}

}  // namespace
