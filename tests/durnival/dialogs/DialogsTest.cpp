/*
 * Runs the program's dialogs with scripted input and checks the fields they leave behind. A test
 * fills a dialog's public fields and calls Work, which registers a script under the caption, opens
 * the dialog modally, and lets the script read and operate controls by their ids before it presses
 * a button. The fields are read once the dialog has closed. The last test instead checks how long
 * a page lives while one of its controls handles a message.
 */
#include <gmock/gmock.h>

#include "Durnival/ui/dialogs/DuplicateVariation.h"
#include "Durnival/ui/dialogs/ExportArpPreset.h"
#include "Durnival/ui/dialogs/InputBox.h"
#include "Durnival/ui/dialogs/InputTime.h"
#include "Durnival/ui/dialogs/NewStyle.h"
#include "Durnival/ui/dialogs/RemoteOptions.h"
#include "tests/host/windows/Script.h"
#include "tests/host/windows/User.h"

namespace {

using namespace host;

struct Dialogs : testing::Test {
    /// Opens the dialog, lets `work` at its controls, and presses a button.
    bool Work(ui::Dialog& dialog, const std::string& caption, const std::function<void()>& work, int button = IDOK) {
        // The script has to be registered first, because DoModal returns only when the dialog has
        // closed. It stores the window before anything else, since both `work` and the final click
        // look up controls through it.
        ExpectDialog(caption, [&](HWND opened) {
            window = opened;
            work();
            Click(At(button));
        });
        return dialog.DoModal(nullptr);
    }

    ui::Control At(int id) const { return Find(window, id); }

    // Set anew by each opening; At is of use only while that dialog is open.
    HWND window = nullptr;
};

TEST_F(Dialogs, InputTimeReadsMeasuresInTheCallersMeter) {
    CInputTime dialog;
    dialog.prompt = "Move by";
    dialog.timeInfo = {.ticksPerBeat = 480, .beatsPerMeasure = 3};
    // 1920 ticks are four beats of 480. In a meter of three that is one full measure and one beat,
    // hence 2:02:0000.
    dialog.time = 1920;
    EXPECT_TRUE(Work(dialog, "Enter Time", [&] {
        EXPECT_EQ(At(1198).Text(), "Move by");
        EXPECT_EQ(At(1197).Text(), "2:02:0000");
        // Two full measures are 2 * 3 * 480 = 2880 ticks, plus 5. Shift with the up key then adds
        // one beat of 480.
        Enter(At(1197), "3:1:5");
        Press(VK_UP, kShift);
    }));
    EXPECT_EQ(dialog.time, 2880 + 5 + 480);
}

TEST_F(Dialogs, InputBoxHasTheTextEvenWhenCancelled) {
    CInputBox dialog;
    dialog.caption = "Phrase Style Name";
    dialog.text = "Old";
    EXPECT_TRUE(Work(dialog, dialog.caption, [&] { EXPECT_EQ(At(1198).Text(), "Text"); }));
    EXPECT_EQ(dialog.text, "Old");
    // Nothing is selected or focused by the script, so the result "New" also shows that the dialog
    // opens with the old text ready to be overwritten.
    const auto typeAtOnce = [] { Type("New"); };
    EXPECT_FALSE(Work(dialog, dialog.caption, typeAtOnce, IDCANCEL));
    EXPECT_EQ(dialog.text, "New");
}

TEST_F(Dialogs, NewStyleLimitsTheMeter) {
    CNewStyle dialog;
    // The numerator is held between 1 and 100, and text that is no number counts as 1.
    for (const auto& [typed, numerator] : {std::pair{"0", 1}, {"250", 100}, {"abc", 1}, {"7", 7}}) {
        // Has to be set in each round, as the one before left 16. The list has no 3 and shows 4
        // instead.
        dialog.denominator = 3;
        Work(dialog, "Style Properties", [&, text = typed] {
            EXPECT_EQ(At(1261).Text(), "4");
            Enter(At(1260), "Waltz");
            Choose(At(1346), "Phrase");
            Enter(At(1259), text);
            Choose(At(1261), "16");
        });
        EXPECT_EQ(dialog.numerator, numerator);
    }

    // Only the name can still be edited, and OK must hand back the locked values as the last round
    // left them.
    dialog.meterEditable = dialog.kindEditable = false;
    Work(dialog, "Style Properties", [&] {
        for (const int id : {1259, 1260, 1261, 1346}) EXPECT_EQ(At(id).IsEnabled(), id == 1260);
    });
    EXPECT_EQ(std::tie(dialog.name, dialog.kind, dialog.numerator, dialog.denominator),
              std::tuple("Waltz", StyleKind::Phrase, 7, 16));
}

TEST_F(Dialogs, DuplicateVariationSaysWhichNumbersAreTaken) {
    // Variation 1 has a name but no track, so it counts as free. Source 514 is 512 + 2, the third
    // intro.
    StyleDat style{.variationNames{{257, "Roll 7"}, {1, "No tracks"}}};
    style.AddTrack({.variation = 257});
    CDuplicateVaration dialog{style, 514};
    dialog.destination = 1;
    dialog.name = "Copy";
    Work(dialog, "Duplicate Variation", [&] {
        EXPECT_EQ(At(1247).Text() + '|' + At(1248).Text(), "Intro|3 - (none)");
        EXPECT_EQ(At(1246).Text(), "free variation: 2");
        // The number within the kind stays when the kind changes: 1 becomes 256 + 1 = 257, which
        // has a track.
        Choose(At(1249), "Fill");
        EXPECT_EQ(At(1246).Text(), "existing variation: 2 - Roll 7");
    });
    EXPECT_EQ(std::tie(dialog.destination, dialog.name), std::tuple(257, "Copy"));

    // The dialog still holds 257, so it opens with Fill. A typed number is kept within that kind:
    // 300 ends at 256 + 255 = 511 and 0 at 256.
    for (const auto& [typed, destination] : {std::pair{"300", 511}, {"0", 256}}) {
        Work(dialog, "Duplicate Variation", [&, text = typed] { Enter(At(1246), text); });
        EXPECT_EQ(dialog.destination, destination);
    }
}

TEST_F(Dialogs, ExportPresetsReportsTheSelection) {
    CExportArpPreset dialog;
    dialog.caption = "Delete Arpeggio Presets";
    dialog.entries = {{"Zither"}, {"Arch"}, {"Moss"}};
    const auto selectedAfter = [&](const std::function<void()>& work) {
        Work(dialog, dialog.caption, work);
        std::string names;
        for (const auto& entry : dialog.entries) names += entry.selected ? entry.name : "";
        return names;
    };
    EXPECT_EQ(selectedAfter([&] { Click(At(1341)); }), "ZitherArchMoss");
    // The selection of the previous opening is not carried over.
    EXPECT_EQ(selectedAfter([] {}), "");
    EXPECT_EQ(selectedAfter([&] {
                  Click(At(1341));
                  Click(At(1342));
                  // The control key toggles the first row. That only Zither results proves that
                  // button 1342 had cleared the selection, as the click would otherwise have taken
                  // Zither out.
                  ClickAt(At(1340), {4, 4}, kControl);
              }),
              "Zither");
}

TEST_F(Dialogs, RemoteOptionsKeepsUnknownBitsUntilABoxIsClicked) {
    CRemoteOptions dialog;
    dialog.number = 3;
    dialog.mask = 0b110101;
    Work(dialog, "Shared arrangement options",
         [&] { EXPECT_EQ(At(1216).Text(), "Set options for shared arrangement 3"); });
    EXPECT_EQ(dialog.mask, 0b110101u);
    // The click sets bit 3 and drops the two bits above it, so 110101 becomes 001101. Bits 0 and 2
    // stay.
    Work(dialog, "Shared arrangement options", [&] { Click(At(1215)); });
    EXPECT_EQ(dialog.mask, 0b1101u);
}

TEST(ControlOfAPage, OutlivesAHandlerDuringWhichTheHostLetsGo) {
    struct Page final : com::Object<IUnknown>, ui::Dialog {
        Page() : Dialog(103) {}
        // Names the object whose reference count governs how long the page lives.
        IUnknown* Lifetime() override { return this; }
    };
    struct Control final : ui::Window {
        ui::Answer OnMessage(const ui::Message& message) override {
            if (message.id != WM_APP) return {};
            // This gives up the test's only reference to the page, yet the control's window must
            // still exist on the next line. So whoever dispatches the message has to hold the page
            // until the handler returns.
            hostsPage.Reset();
            return IsWindow(Handle());
        }
        com::Ptr<Page> hostsPage = com::Make<Page>();
    } control;

    control.hostsPage->Create(nullptr);
    control.Attach(control.hostsPage->Item(1197).Handle());
    EXPECT_TRUE(control.Send(WM_APP));
    EXPECT_EQ(control.Handle(), nullptr) << "the page goes once the handler has returned";
}

}  // namespace
