/*
 * Works the property page of the built DLL as a user and a host would. Controls are found by id
 * and operated through simulated input, and the effect is read back from the filter's saved bytes
 * and from the events it lets through. Other tests go the opposite way, from loaded bytes to what
 * the controls show, or call the page's COM methods in the wrong order. The last one checks
 * lifetimes without the fixture.
 */
#include <gmock/gmock.h>

#include "tests/host/Track.h"
#include "tests/host/windows/PageFrame.h"
#include "tests/host/windows/Plugin.h"
#include "tests/host/windows/Script.h"
#include "tests/host/windows/User.h"

namespace {

using namespace host;

// Spelled out, because the ids are part of what the page promises.
enum Id {
    kTrackType = 1007,
    kTrackNonNote,
    kTrackQuantize,
    kLiveType,
    kLiveNonNote,
    kLiveQuantize,
    kTabs,
    // The first of sixteen consecutive ids, one for each channel, so channel 16 is this plus 15.
    // The track's boxes follow the same pattern.
    kLiveChannel1,
    kLiveEnable = 1030,
    kTrackEnable,
    kTrackChannel1 = 1042,
};

struct KalvexPage : testing::Test {
    ui::Control At(int id) const { return Find(frame.PageWindow(), id); }

    Context context;
    Track track{CreateFilter(kKalvex), context};
    PageFrame frame{track.Filter()};
};

TEST_F(KalvexPage, EveryControlReachesTheFilter) {
    EXPECT_EQ(frame.Text(), "Kalvex Midi Filter");
    Choose(At(kTrackQuantize), "32 Measures");
    Choose(At(kTrackType), "Overlap, free channel");
    // Overlap has no use for quantising, so its list is disabled, but the choice made before
    // survives: it is the 19 in the saved bytes.
    EXPECT_FALSE(At(kTrackQuantize).IsEnabled());
    Choose(At(kTrackType), "Same notes, upwards");
    EXPECT_TRUE(At(kTrackQuantize).IsEnabled());
    Choose(At(kTrackNonNote), "Set channel 16");
    Click(At(kTrackChannel1 + 15));

    ChooseTab(At(kTabs), "Live Split");
    Choose(At(kLiveQuantize), "Eighth");
    Choose(At(kLiveType), "Overlap, free channel");
    Choose(At(kLiveNonNote), "Duplicate non-note data");
    Click(At(kLiveChannel1));
    Click(At(kLiveEnable));
    EXPECT_FALSE(At(kLiveType).IsEnabled() || At(kLiveChannel1 + 15).IsEnabled());

    // Unticking channel 16 clears the top bit of the track mask, 0x7FFF, and unticking channel 1
    // clears the lowest bit of the live mask, 0xFFFE. The 0 is the live switch, turned off last.
    EXPECT_EQ(track.Save(), (Bytes{220, 0, 0, 0, 4, 18, 19, 2, 1, 6, 0xFF, 0x7F, 0xFE, 0xFF, 0, 1}));
    // Same notes upwards gives key 60 channel 0 and key 64 channel 1, although 64 comes first.
    EXPECT_EQ(track.Block(0, 9, {MakeNoteEvent(0, 5, 64, 1, 1), MakeNoteEvent(1, 5, 60, 1, 1)}),
              (Events{MakeNoteEvent(0, 1, 64, 1, 1), MakeNoteEvent(1, 0, 60, 1, 1)}));
}

TEST_F(KalvexPage, ShowsLoadedSettingsAtOnceAndKeepsThemAfterABadLoad) {
    // Track mask 0x0002 leaves only channel 2 ticked and live mask 0x8000 only channel 16. The
    // final 0 switches the track split off, which disables its controls.
    ASSERT_EQ(track.Load({220, 0, 0, 0, 3, 2, 8, 2, 3, 99, 0x02, 0, 0, 0x80, 1, 0}), S_OK);
    EXPECT_EQ(At(kTrackType).Text(), "Same notes, downwards");
    EXPECT_EQ(At(kLiveNonNote).Text(), "Set channel 1");
    EXPECT_FALSE(At(kTrackEnable).IsChecked() || At(kTrackChannel1).IsChecked() || At(kTrackType).IsEnabled());
    EXPECT_TRUE(At(kTrackChannel1 + 1).IsChecked() && At(kLiveChannel1 + 15).IsChecked());

    // Must precede the load, which does not return until its modal box has been answered.
    ExpectBox("Error while loading preset", "Load Error: rI");
    EXPECT_EQ(track.Load({220, 0, 0, 0, 1}), E_FAIL);
    EXPECT_EQ(track.Save().at(4), 3);
}

TEST_F(KalvexPage, KeysMoveThroughItButNeverCloseIt) {
    SetFocus(At(kTrackEnable).Handle());
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), At(kTrackType).Handle());
    Press(VK_DOWN);
    EXPECT_EQ(track.Save().at(4), 1);

    // Enter and Escape reach a dialog as these two commands. Both the page and the dialog that
    // directly holds the focused control have to ignore them.
    for (const HWND dialog : {frame.PageWindow(), GetParent(GetFocus())}) {
        for (const int id : {IDOK, IDCANCEL}) SendMessageA(dialog, WM_COMMAND, id, 0);
    }
    EXPECT_TRUE(IsWindowVisible(At(kTrackType).Handle()));
}

TEST_F(KalvexPage, RefusesWhatAHostShouldNotDo) {
    IPropertyPage& page = frame.Page();
    IUnknown* objects[] = {context.Unknown(), nullptr};
    const RECT bounds{0, 0, 360, 250};
    EXPECT_EQ(page.SetObjects(1, objects), E_NOINTERFACE);
    EXPECT_EQ(page.SetObjects(2, objects), E_UNEXPECTED);
    EXPECT_EQ(page.SetObjects(1, objects + 1), E_POINTER);
    EXPECT_EQ(page.Activate(frame.Handle(), &bounds, FALSE), E_UNEXPECTED);
    EXPECT_EQ(page.Show(SW_MAXIMIZE), E_INVALIDARG);
    // None of the refused calls may loosen the page's tie to its filter.
    EXPECT_TRUE(At(kTrackEnable).IsEnabled());

    // Although it reports failure, an empty list does detach the page, which the disabled control
    // then shows.
    EXPECT_EQ(page.SetObjects(0, nullptr), E_FAIL);
    EXPECT_FALSE(At(kTrackEnable).IsEnabled());
    EXPECT_EQ(page.Deactivate(), S_OK);
    EXPECT_EQ(page.Deactivate(), E_UNEXPECTED);
    EXPECT_EQ(page.Show(SW_SHOW), E_UNEXPECTED);
    EXPECT_EQ(page.Activate(frame.Handle(), nullptr, FALSE), E_POINTER);
    // The refused activation leaves the page able to be activated properly afterwards.
    EXPECT_EQ(page.Activate(frame.Handle(), &bounds, FALSE), S_OK);
}

TEST(KalvexPageLifetime, OutlivesTheHostsHoldOnTheFilterAndClosesWithItsLastReference) {
    const Frame frame{"Host"};
    frame.ShowWithClientSize({360, 260});
    com::Ptr<IUnknown> filter = CreateFilter(kKalvex);
    auto page = com::Query<IPropertyPage>(CreateInstance(kKalvex.pageClassId).Get());
    IUnknown* object = filter.Get();
    const RECT bounds{0, 0, 360, 260};
    page->SetObjects(1, &object);
    page->Activate(frame.Handle(), &bounds, FALSE);

    // The host gives up its filter first, and the page must still take a click: unticking the
    // switch disables the type list.
    filter.Reset();
    Click(Find(frame.Handle(), kTrackEnable));
    EXPECT_FALSE(Find(frame.Handle(), kTrackType).IsEnabled());
    // No Deactivate comes before this, so releasing the last reference has to destroy the window
    // as well, and no object may then keep the DLL loaded.
    page.Reset();
    EXPECT_EQ(GetWindow(frame.Handle(), GW_CHILD), nullptr);
    EXPECT_EQ(Dll{DistFile(kKalvex.file)}.Call("DllCanUnloadNow"), S_OK);
}

}  // namespace
