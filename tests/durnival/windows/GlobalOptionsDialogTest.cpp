/*
 * Drives the global options dialog through the page's menu and checks what ends up in the registry
 * below ArrangerKey(). WorkOptions opens a fresh filter and page for each visit, so a value seen
 * in a second visit has come back from the registry and not from the earlier page. The tests seed
 * values first, work in the dialog, then read the results with Stored.
 */
#include "Durnival/data/GlobalOptions.h"
#include "Durnival/ui/dialogs/GlobalOptionsIds.h"
#include "platform/Files.h"
#include "tests/durnival/equipment/ByHand.h"
#include "tests/durnival/windows/DurnivalPage.h"

namespace {

using namespace host;

registry::Value Stored(const char* name) {
    return registry::Read(ArrangerKey(), name);
}

/// Opens the dialog from the page of a new filter.
void WorkOptions(int button, const std::function<void(HWND)>& work) {
    // The dialog's work is registered before the menu command that opens the dialog. The lambda
    // holds references to this call's arguments, so it has to run before the function returns.
    const OpenPage page;
    ExpectDialog("Global Durnival Options", [&](HWND dialog) {
        work(dialog);
        Click(Find(dialog, button));
    });
    page.Menu({"Global Options..."});
}

TEST(GlobalOptionsDialog, StoresTypedAndChosenPathsOnlyWithOK) {
    const ScratchFolder scratch;
    const std::string presets = scratch.Path("mine.apf");
    ASSERT_EQ(platform::SaveFile(presets, ByHand("#3 #0")), platform::SaveResult::Saved);
    registry::WriteText(ArrangerKey(), "stylepath2", "C:\\windows");

    WorkOptions(IDOK, [&](HWND dialog) {
        Enter(Find(dialog, IDC_FOLDER_4), "D:\\Styles");
        ExpectFileDialog({presets});
        Click(Find(dialog, IDC_BROWSE_PRESET_3));
    });
    // The second visit proves two things: the preset path chosen before is shown again, and "E:\"
    // typed before Cancel does not replace "D:\Styles".
    WorkOptions(IDCANCEL, [&](HWND dialog) {
        EXPECT_EQ(Find(dialog, IDC_DEFAULT_PRESET_3).Text(), presets);
        Enter(Find(dialog, IDC_FOLDER_4), "E:\\");
    });
    EXPECT_EQ(Stored("stylepath2").text, "C:\\windows");
    EXPECT_EQ(Stored("stylepath4").text, "D:\\Styles");
    EXPECT_EQ(Stored("defaultArpPreset3").text, presets);
}

TEST(GlobalOptionsDialog, AChannelWithoutSelectionKeepsItsValueAndTheRestIsWritten) {
    // 17 matches no entry of the channel list, so the control shows nothing, and OK must leave the
    // 17 in place. Channel 5 is seeded as text to show that "12" is read like a number.
    registry::WriteNumber(ArrangerKey(), "YamahaImportChannel01", 17);
    registry::WriteText(ArrangerKey(), "YamahaImportChannel05", "12");
    registry::WriteNumber(ArrangerKey(), "YamahaImportConvertGM", 1);

    WorkOptions(IDOK, [](HWND dialog) {
        ChooseTab(Find(dialog, IDC_OPTIONS_TABS), "Import");
        EXPECT_EQ(Find(dialog, IDC_YAMAHA_CHANNEL_1).Text(), "");
        // The ids from channel 2 on are consecutive: + 3 is channel 5, and + 14 is channel 16.
        EXPECT_EQ(Find(dialog, IDC_YAMAHA_CHANNEL_2 + 3).Text(), "12");
        Choose(Find(dialog, IDC_YAMAHA_CHANNEL_2 + 14), "3");
        Choose(Find(dialog, IDC_MULTIPAD_CHANNEL), "7");
        Enter(Find(dialog, IDC_YAMAHA_TRACK_NAME), "name");
        // A click toggles the box, so the seeded 1 becomes 0.
        Click(Find(dialog, IDC_YAMAHA_CONVERT_GM));
        Click(Find(dialog, IDC_MIDI_FIX_MISSING));
        Click(Find(dialog, IDC_ADAPT_VARIATIONS));
    });
    // Channel 9 was neither seeded nor touched, yet OK writes its 10. The two FixMissing values
    // differ to show that the MIDI box does not write the Yamaha one.
    for (const auto& [name, number] : {std::pair{"YamahaImportChannel01", 17},
                                       {"YamahaImportChannel05", 12},
                                       {"YamahaImportChannel09", 10},
                                       {"YamahaImportChannel16", 3},
                                       {"YamahaImportMultipadChannel", 7},
                                       {"YamahaImportConvertGM", 0},
                                       {"MidiImportFixMissing", 1},
                                       {"YamahaImportFixMissing", 0},
                                       {"UseFreeVariationsForAppend", 1}}) {
        EXPECT_EQ(AsNumber(Stored(name)), number) << name;
    }
    EXPECT_EQ(Stored("YamahaImportTrackName").text, "name");
}

TEST(GlobalOptionsDialog, SaysOnceThatTheRegistryRefuses) {
    const OpenPage page;
    // No lasting key can be made below a volatile one.
    registry::DeleteTree(SuiteKey());
    HKEY suite = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, SuiteKey().path.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_READ, nullptr,
                    &suite, nullptr);
    // Closing the handle does not remove the volatile key; it stays until the tree is deleted at
    // the end, which lets later tests create lasting keys again.
    RegCloseKey(suite);

    ExpectDialog("Global Durnival Options", [](HWND dialog) {
        EXPECT_EQ(Find(dialog, IDC_YAMAHA_TRACK_NAME).Text(), "");
        Click(Find(dialog, IDOK));
    });
    ExpectBox("Error", "Unable to write 'Global Options' to the registry");
    page.Menu({"Global Options..."});
    registry::DeleteTree(SuiteKey());
}

}  // namespace
