/*
 * Drags MIDI data onto a dialog and checks what the drop target offers, accepts and passes on. The
 * dialog registers its window with the target while it is being created; after a good drop the
 * target sends it UWM_DROP_TRACKS, and the dialog fetches the tracks from the target and records
 * the first. The tests also cover what remains of a registration once the window is gone.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Durnival/ui/MidiDragDrop.h"
#include "Durnival/ui/dialogs/DialogIds.h"
#include "platform/ui/Dialog.h"
#include "tests/host/MidiRecording.h"
#include "tests/host/windows/Drop.h"
#include "tests/host/windows/User.h"

namespace {

using namespace host;

/// Any dialog will do for a tab.
struct Tab final : ui::Dialog {
    // Create runs OnInitDialog at once. This works because the members, and with them the target,
    // are initialised before the constructor's body.
    Tab() : Dialog(IDD_INPUT_BOX) { Create(nullptr); }

    void OnInitDialog() override { target->RegisterPage(Handle(), UWM_DROP_TRACKS); }

    ui::Answer OnMessage(const ui::Message& message) override {
        if (message.id == UWM_DROP_TRACKS) drops.push_back(target->Dropped()->Tracks().at(0));
        return {};
    }

    com::Ptr<CMidiDragDrop> target = com::Make<CMidiDragDrop>();
    std::vector<Events> drops;
};

const Events kNotes{MakeNoteEvent(0, 0, 60, 100, 240), MakeNoteEvent(480, 3, 64, 90, 240)};

TEST(DropTarget, TakesMidiInMemoryAStreamOrAFileAndNothingElse) {
    Tab tab;
    // The two notes are on different channels but come back together as track 0.
    const Bytes file = RecordMidiFile(kNotes, 480);
    const struct {
        DraggedData data;
        DWORD offered;
        bool arrives;
    } cases[] = {
        {{file}, DROPEFFECT_COPY, true},
        {{file, "standard midi file", TYMED_ISTREAM}, DROPEFFECT_COPY, true},
        {{file, "Standard MIDI File", TYMED_FILE}, DROPEFFECT_COPY, true},
        {{file, "Standard MIDI Files"}, DROPEFFECT_NONE, false},
        {{Bytes(file.begin(), file.end() - 9), "Standard MIDI File", TYMED_ISTREAM}, DROPEFFECT_COPY, false},
        {{}, DROPEFFECT_COPY, false},
    };
    // The first case has to succeed, since the later ones expect its tracks still in the target.
    // While dragging only the format counts, so the shortened file and the empty data are offered
    // a copy and fail at the drop.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        tab.drops.clear();
        // The drop hits a child control, although only the page is registered.
        const DropEffects effects = DropOn(tab.Item(IDC_INPUT_EDIT).Handle(), c.data);
        EXPECT_EQ(effects.whileDragging, c.offered);
        // The source is told that nothing was done, even when the tracks arrived.
        EXPECT_EQ(effects.afterDrop, DWORD{DROPEFFECT_NONE});
        EXPECT_EQ(tab.drops, std::vector<Events>(c.arrives, kNotes));
        EXPECT_EQ(tab.target->Dropped()->Tracks().at(0), kNotes) << "a drop that fails leaves the one before";
    }
}

TEST(DropTarget, ComesAndGoesWithItsWindowInAHostThatHasNotStartedOle) {
    // OLE is initialised per thread, so a new thread is one that has not started it.
    std::thread{[] {
        Tab tab;
        for (int opening = 0; opening < 2; ++opening) {
            EXPECT_NO_THROW(DropOn(tab.Handle(), {RecordMidiFile(kNotes, 480)}));
            tab.Destroy();
            // Only the tab's own reference is left, so closing the window has undone the
            // registration.
            EXPECT_EQ(tab.target->References(), 1u);
            if (opening == 0) tab.Create(nullptr);
        }
        EXPECT_EQ(tab.drops.size(), 2u);
        // S_OK means that this call was the first on the thread; S_FALSE would show an
        // initialisation that was not given back.
        EXPECT_EQ(OleInitialize(nullptr), S_OK) << "the thread is as it was";
        OleUninitialize();
    }}.join();
}

}  // namespace
