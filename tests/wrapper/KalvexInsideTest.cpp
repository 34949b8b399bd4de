// The three real modules, each with the real Kalvex as its filter.
#include "Kalvex/ui/KalvexIds.h"
#include "tests/host/Track.h"
#include "tests/host/windows/Census.h"
#include "tests/host/windows/User.h"
#include "tests/wrapper/Fixture.h"

namespace {

using namespace host;

/// Kalvex's record: notes of one time go to the channels from the lowest up, after quantising to sixteenths.
const Bytes kSettings{220, 0, 0, 0, 1, 0, 8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1};

// Sixteen groups of three notes, 240 ticks apart, with 5 ticks between the notes of a group. The
// last starts at 15 * 240 + 10 = 3610, inside the 3840 ticks played. Quantising to sixteenths, 120
// ticks, brings each group to one time, which is what spreads it over channels.
Events Song() {
    Events song;
    for (int i = 0; i < 48; ++i) song.push_back(MakeNoteEvent(i / 3 * 240 + i % 3 * 5, 0, 40 + i * 7 % 40, 90, 200));
    return song;
}

HostEvents HostNotes(const Events& notes) {
    HostEvents events;
    for (const MfxEvent& note : notes) events.push_back(HostNote(note));
    return events;
}

// Tests create their modules as locals, so these are gone when TearDown asks whether the context
// has everything back.
struct KalvexInside : testing::TestWithParam<ModuleProduct> {
    void TearDown() override { EXPECT_TRUE(context.IsSettled()); }

    KalvexStandIn server{GetParam()};
    ModuleContext context;
};

INSTANTIATE_TEST_SUITE_P(Module, KalvexInside, testing::ValuesIn(kModules),
                         [](const auto& each) { return each.param.name; });

// Kalvex on its own is the yardstick: the same settings, notes and live input go to it directly
// and through the module, and both answers must agree. Both use the song of the same context.
TEST_P(KalvexInside, PlaysAndStoresAsKalvexDoesOnItsOwn) {
    Track direct{CreateFilter(kKalvex), context.song};
    MidiModule module{GetParam()};
    module.Open(context);
    EXPECT_EQ(module.Chunk(), direct.Save());
    ASSERT_EQ(direct.Load(kSettings), S_OK);
    ASSERT_EQ(module.SetChunk(kSettings), 0);
    EXPECT_EQ(module.Chunk(), kSettings);

    const Events expected = direct.Play(Song(), 3840, 480);
    // Makes sure that the settings took effect. Each of the 16 groups puts its third note on
    // channel 2; if both sides had ignored the settings, the comparison below would still succeed.
    ASSERT_EQ(std::ranges::count_if(expected, [](const MfxEvent& note) { return note.channel == 2; }), 16);
    EXPECT_EQ(module.Play(HostNotes(Song()), 3840, 480), HostNotes(expected));

    // Host events keep status and channel apart, while live data has them in one byte, so they are
    // added before comparing.
    LiveData heard;
    for (const HostMidiEvent& event : module.Input(480, {{0, 0x90, 0, 60, 90}, {0, 0x90, 0, 64, 90}})) {
        heard.push_back({event.time, std::uint8_t(event.status + event.channel), std::uint8_t(event.data1),
                         std::uint8_t(event.data2)});
    }
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard, direct.Input({{0, 0x90, 60, 90}, {0, 0x90, 64, 90}}));
}

// Byte 6 of the chunk holds the quantize choice: 4 and 6 for the entries picked here, 8 for the
// "Sixteenth" of `kSettings`. The second round has a new frame, and a chunk set while the page is
// open must show on it at once.
TEST_P(KalvexInside, ShowsAWorkingPageEachTimeTheViewIsAttached) {
    MidiModule module{GetParam()};
    module.Open(context);
    for (const auto& [entry, stored] : {std::pair{"Quarter", 4}, {"Eighth", 6}}) {
        const ViewFrame frame{module};
        const ui::Control quantize = Find(frame.Handle(), IDC_TRACK_QUANTIZE);
        Choose(quantize, entry);
        EXPECT_EQ(module.Chunk().at(6), stored);
        module.SetChunk(kSettings);
        EXPECT_EQ(quantize.Text(), "Sixteenth");
    }
}

// Loads and frees the module again and again, then compares the census with the one taken before,
// so that even a single leak in one round would show.
TEST_P(KalvexInside, LeavesNothingBehindHoweverOftenItIsLoaded) {
    constexpr int kRounds = 70;  // with three modules, more than 200 in all
    const auto round = [&](int number) {
        {
            MidiModule module{GetParam()};
            module.Open(context);
            const ViewFrame frame{module};
            module.Play(HostNotes(Song()), 960, 480);
            module.SetChunk(module.Chunk());
            // Every second round terminates the effect while its view is still attached; the
            // others leave all to the destructors, which close the frame before the module.
            if (number % 2 == 0) module.Effect().terminate();
        }
        // Handles the messages still waiting before asking whether the DLL is out of the process.
        Pump();
        ASSERT_EQ(GetModuleHandleA(GetParam().name), nullptr);
    };

    for (int number = 0; number < 4; ++number) round(number);  // fills the system's caches
    const Census before = Census::Take();
    for (int number = 0; number < kRounds; ++number) round(number);
    EXPECT_EQ(Census::Take(), before);
}

}  // namespace
