/*
 * Works the Durnival property page through its window: picks menu entries, posts messages, closes
 * and reopens the page, and compares the labels and the saved state with what is expected. The
 * three label texts travel as one string, so one comparison also catches a label that should be
 * empty. Labels that depend on running playback are polled while messages are pumped; the others
 * are compared at once. A box or dialog is announced before the call that raises it, because that
 * call does not return until it is answered.
 */
#include <System.h>

#include <commctrl.h>

#include <atomic>
#include <thread>

#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/windows/DurnivalPage.h"

namespace {

using namespace host;
using testing::ElementsAre;

enum Id { kStyleLabel = 1015, kVariationLabel, kChordLabel };
constexpr Tick kBar = 1920;

// Keeps both separators even when a label is empty: "|Playback Stopped|" means that the style and
// the chord are blank.
std::string Labels(const OpenPage& page) {
    return page.At(kStyleLabel).Text() + '|' + page.At(kVariationLabel).Text() + '|' + page.At(kChordLabel).Text();
}

// The wait gives up quietly, so the comparison after it is what fails the test and prints both
// strings.
void ExpectLabels(const OpenPage& page, const std::string& labels) {
    PumpUntil([&] { return Labels(page) == labels; });
    EXPECT_EQ(Labels(page), labels);
}

/// Says yes to whatever it is asked for, as a careless object might.
struct Pretender final : com::Object<IUnknown> {
    // Ignores the requested id, so a caller that goes by success alone would hold a pointer of the
    // wrong type.
    void* FindFace(const GUID&) noexcept override { return Unknown(); }
};

std::vector<std::string> TextsWhere(const std::vector<MenuItem>& items, bool MenuItem::*property) {
    std::vector<std::string> texts;
    for (const MenuItem& item : items) {
        if (item.*property) texts.push_back(item.text);
    }
    return texts;
}

TEST_F(DurnivalPage, TheMenuSetsTheModeAndAutoVariation) {
    EXPECT_EQ(frame->Text(), "Durnival Midi Filter");
    EXPECT_EQ(Labels(*this), "|Playback Stopped|");
    // A stopped filter that generates has no mode text of its own, so this label also stands for
    // mode 2 in the table below.
    const struct {
        const char* item;
        const char* labels;
        int mode;
    } cases[] = {{"Read Control Events", "|Read Control Events Mode|", 0},
                 {"Write Control Events", "|Write Control Events Mode|", 1},
                 {"Generate Accompaniment", "|Playback Stopped|", 2},
                 {"Bypass", "|Bypass Mode|", 3}};
    for (const auto& c : cases) {
        Menu({"Mode", c.item});
        EXPECT_EQ(Labels(*this), c.labels);
        EXPECT_EQ(int(Saved().state.mode), c.mode);
        // A single match also proves that the previous mode has lost its check.
        EXPECT_THAT(TextsWhere(ItemsOfMenu(Page(), {"Mode"}), &MenuItem::checked), ElementsAre(c.item));
    }

    Menu({"Auto Variation"});
    EXPECT_TRUE(Saved().state.autoVariation);
    EXPECT_THAT(TextsWhere(ItemsOfMenu(Page()), &MenuItem::checked), ElementsAre("Auto Variation"));
    Menu({"Auto Variation"});
    EXPECT_FALSE(Saved().state.autoVariation);

    // The last case left the filter in bypass, so this label comes back only if the page follows a
    // load.
    Load(Project{});
    EXPECT_EQ(Labels(*this), "|Playback Stopped|");
}

TEST_F(DurnivalPage, TheMenusListEveryEntryOfTheLibraries) {
    EXPECT_TRUE(ItemsOfMenu(Page(), {"Save Style"}).empty());
    EXPECT_EQ(TextsWhere(ItemsOfMenu(Page()), &MenuItem::hasPicture).size(), 15u);
    EXPECT_EQ(ItemsOfMenu(At(1309).Handle(), {}, kControl | kShift).at(1).text, "Consolidate");

    Project project;
    project.AddExamples(scratch.Path());
    StyleDat style = example::Band();
    // With "Pop Band" from the examples this makes 102 styles. The ampersand would mark a shortcut
    // letter in Win32 menu text, yet the entry has to read back as "R&B 101".
    for (int number = 1; number <= 101; ++number) {
        style.name = "R&B " + std::to_string(number);
        project.Add(scratch.Path(), style);
    }
    Load(project);

    const struct {
        const char* menu;
        const char* first;
        int id;
    } cases[] = {{"Delete Style", "Pop Band", 1124},
                 {"Save Style As...", "Pop Band", 1324},
                 {"Save Arpeggio", "Runs", 1624},
                 {"Export Phrase As Midi File...", "Horns", 2224}};
    for (const auto& c : cases) {
        EXPECT_THAT(ItemsOfMenu(Page(), {c.menu}).at(0), testing::FieldsAre(c.first, c.id, false, false));
    }
    const std::vector<MenuItem> styles = ItemsOfMenu(Page(), {"Delete Style"});
    ASSERT_EQ(styles.size(), 102u);
    EXPECT_EQ(styles.back().text, "R&B 101");
    // Counting on from 1124 would give the 102nd entry 1225. Long lists are expected to continue
    // in a range far above that.
    EXPECT_GT(styles.back().id, 32857);
}

TEST_F(DurnivalPage, TheLabelsFollowTheSongThroughALoopAndAReopening) {
    Project song;
    song.AddExamples(scratch.Path()).Style(0, "Pop Band").Variation(0, example::kVerse).Chord(0, "C");
    Load(song.Chord(100 * kBar, "F").Chord(200 * kBar, "Am7"));

    // Starts 120 ticks before the Am7, so that playback itself has to cross the chord change.
    track.Start(200 * kBar - 120);
    ExpectLabels(*this, "Pop Band|Variation 1 - Verse|Am7");
    // The jump back to bar 100 must bring back the F, which shows that the labels follow the
    // position and not just the latest change.
    track.Loop(100 * kBar, 200 * kBar + 120);
    ExpectLabels(*this, "Pop Band|Variation 1 - Verse|F");
    // The new window gets no chord change to react to; it has to fetch the current labels itself.
    Reopen();
    ExpectLabels(*this, "Pop Band|Variation 1 - Verse|F");
    track.Stop();
    EXPECT_EQ(Labels(*this), "|Playback Stopped|");

    // The stop is sent, and so overtakes the start, which is posted.
    track.Start();
    track.Stop();
    // Gives the late start message time to arrive. It must not bring the labels of a running song
    // back.
    PumpFor(150);
    EXPECT_EQ(Labels(*this), "|Playback Stopped|");
}

TEST_F(DurnivalPage, AnEditOfASharedArrangementReachesTheOtherPage) {
    constexpr UINT kArrangementChanged = 1037;
    constexpr WPARAM kEditedHere = 2002;
    Project shared;
    // Both pages load the same project with the same track number, which is what makes them share
    // an arrangement.
    shared.OnTrack(18);
    OpenPage other;
    other.Load(shared);
    shared.state.mode = FilterMode::ReadControlEvents;
    Load(shared);
    other.track.Start();

    // Keys 69, 72 and 76 are A, C and E, hence the Am below.
    track.Play({MakeNoteEvent(0, 0, 69, 90, 480), MakeNoteEvent(0, 0, 72, 90, 480), MakeNoteEvent(0, 0, 76, 90, 480)},
               kBar, kBar);
    PumpFor(150);
    // Playing the chord alone does not refresh the other page; the message posted next to this one
    // does.
    EXPECT_EQ(Labels(other), "||");
    PostMessageA(Page(), kArrangementChanged, kEditedHere, 0);
    ExpectLabels(other, "||Am");
    other.track.Stop();
}

TEST_F(DurnivalPage, RefusesAForeignObjectAndOpensWithoutAFilter) {
    IPropertyPage& page = frame->Page();
    const com::Ptr<IUnknown> foreign = CreateFilter(kKalvex);
    const com::Ptr<Pretender> pretender = com::Make<Pretender>();
    // In order: a filter of another kind, the right filter, null, and the object that agrees to
    // everything.
    IUnknown* objects[] = {foreign.Get(), &track.Filter(), nullptr, pretender->Unknown()};
    EXPECT_EQ(page.SetObjects(1, &objects[0]), E_NOINTERFACE);
    EXPECT_EQ(page.SetObjects(1, &objects[3]), E_NOINTERFACE);
    // A refusal has to give back whatever reference it obtained, leaving the one held here.
    EXPECT_EQ(pretender->References(), 1u);
    EXPECT_EQ(page.SetObjects(1, &objects[2]), E_POINTER);
    // Two objects are accepted but leave the page without a filter, as the error label below
    // shows.
    EXPECT_EQ(page.SetObjects(2, objects), S_OK);

    page.Deactivate();
    const RECT bounds{0, 0, 700, 600};
    ExpectBox("Durnival", "Q1x1x");
    EXPECT_EQ(page.Activate(frame->Handle(), &bounds, FALSE), S_OK);
    // Covers a run of 14 private messages, the arrangement change 1037 among them, with made-up
    // parameters and no filter behind the page.
    for (UINT message = 1034; message <= 1047; ++message) PostMessageA(Page(), message, 0xDEAD, 0xBEEF);
    Menu({"Mode", "Bypass"});
    EXPECT_EQ(Labels(*this), "|Error: Unknown Mode|");

    EXPECT_EQ(page.SetObjects(1, &objects[1]), S_OK);
    Pump();
    // Bypass was chosen while no filter was attached, so the filter given now still has its own
    // mode.
    EXPECT_EQ(Labels(*this), "|Playback Stopped|");
    EXPECT_TRUE(At(1309).IsChecked());
}

TEST_F(DurnivalPage, MayBeClosedUnderItsDialogOrItsMenu) {
    // The page is destroyed while the menu command that opened the dialog is still running, and
    // that command must return normally.
    ExpectDialog("", [&](HWND) { Close(); });
    Menu({"About ..."});
    EXPECT_FALSE(frame);

    Reopen();
    LookAtMenu(Page(), {"Mode"}, [&](HMENU) { Close(); });
    Reopen();
    Menu({"Mode", "Bypass"});
    EXPECT_EQ(Labels(*this), "|Bypass Mode|");
}

TEST_F(DurnivalPage, OpensAndClosesDuringPlaybackWithoutChangingANote) {
    Project song;
    Load(song.AddExamples(scratch.Path()).Style(0, "Pop Band").Variation(0, example::kVerse).Chord(0, "C"));
    const Events alone = track.Play({}, kBar, 120);
    // Comes before the thread starts: a failed ASSERT returns, and destroying a thread that has
    // not been joined ends the process.
    ASSERT_FALSE(alone.empty());

    std::atomic<bool> done = false;
    std::thread playback{[&] {
        while (!done) EXPECT_EQ(track.Play({}, kBar, 120), alone);
    }};
    IPropertyPage& page = frame->Page();
    const RECT bounds{0, 0, 700, 600};
    for (int opening = 0; opening < 6; ++opening) {
        // Remembered here because Page() names another window after the next activation.
        const HWND closed = Page();
        EXPECT_EQ(page.Deactivate(), S_OK);
        EXPECT_FALSE(IsWindow(closed));
        EXPECT_EQ(page.Activate(frame->Handle(), &bounds, FALSE), S_OK);
        PumpFor(60);
    }
    // Must precede the join, or the loop in the thread would never end.
    done = true;
    playback.join();
    ExpectLabels(*this, "|Playback Stopped|");
    EXPECT_EQ(At(kTabsId).Send(TCM_GETITEMCOUNT), 6);
}

}  // namespace
