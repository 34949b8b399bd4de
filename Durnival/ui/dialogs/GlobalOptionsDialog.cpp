/*
 * Edits the global and the import options on two tab pages. A page's Show fills its controls from
 * an options struct, and its Read builds a new struct from them; in between, the controls alone
 * hold the values. CGlobalOptions shows the current values when it opens and reads both pages on
 * OK, after which EditGlobalOptions saves the two results. Tables tie control ids to option
 * fields, so that Show and Read go over the same pairs.
 */
#include "Durnival/ui/dialogs/GlobalOptionsDialog.h"

#include "Durnival/data/GlobalOptions.h"
#include "Durnival/data/ImportOptions.h"
#include "Durnival/data/stored/RecordFiles.h"
#include "Durnival/ui/dialogs/GlobalOptionsIds.h"
#include "platform/ui/TabControl.h"
#include "shared/Text.h"

namespace {

// An edit field and the button that browses for it. A null folderName marks the path of a file
// instead of a folder.
struct PathField {
    int edit;
    int button;
    const char* folderName = nullptr;
};

// A row's position is its index in `GlobalOptions::styleFolders`, so changing the order would give
// the paths to other folders.
constexpr std::array<PathField, 4> kFolderFields{{
    {IDC_FOLDER_1, IDC_BROWSE_FOLDER_1, "System Styles"},
    {IDC_FOLDER_2, IDC_BROWSE_FOLDER_2, "User Styles 1"},
    {IDC_FOLDER_3, IDC_BROWSE_FOLDER_3, "User Styles 2"},
    {IDC_FOLDER_4, IDC_BROWSE_FOLDER_4, "User Styles 3"},
}};

// The position is likewise the index in `defaultArpPresets`.
constexpr std::array<PathField, 4> kPresetFields{{
    {IDC_DEFAULT_PRESET_1, IDC_BROWSE_PRESET_1},
    {IDC_DEFAULT_PRESET_2, IDC_BROWSE_PRESET_2},
    {IDC_DEFAULT_PRESET_3, IDC_BROWSE_PRESET_3},
    {IDC_DEFAULT_PRESET_4, IDC_BROWSE_PRESET_4},
}};

class COptionPaths final : public ui::Dialog {
public:
    COptionPaths() : Dialog(IDD_OPTION_PATHS) {}

    void Show(const GlobalOptions& options) const {
        for (int i = 0; const PathField& field : kFolderFields) Item(field.edit).SetText(options.styleFolders[i++]);
        for (int i = 0; const PathField& field : kPresetFields)
            Item(field.edit).SetText(options.defaultArpPresets[i++]);
    }

    GlobalOptions Read() const {
        GlobalOptions options;
        for (int i = 0; const PathField& field : kFolderFields) options.styleFolders[i++] = Item(field.edit).Text();
        for (int i = 0; const PathField& field : kPresetFields)
            options.defaultArpPresets[i++] = Item(field.edit).Text();
        return options;
    }

private:
    void OnCommand(int id, int code) override {
        // The braced list needs a single array type, so both tables must have the same length.
        for (const auto& fields : {kFolderFields, kPresetFields}) {
            const auto field = std::ranges::find(fields, id, &PathField::button);
            if (field != fields.end() && code == BN_CLICKED) Browse(*field);
        }
    }

    void Browse(const PathField& field) const {
        const ui::Control edit = Item(field.edit);
        const auto path = field.folderName ? platform::AskFolder(Format("Select '%s' folder:", field.folderName),
                                                                 edit.Text(), Handle())
                                           : platform::AskFileToOpen(PresetFileDialog(Handle()));
        // A chosen path goes no further than the edit field until OK; without one the field keeps
        // its text.
        if (path) edit.SetText(*path);
    }
};

// The member pointer lets Show read and Read write a switch through the same row, so a new switch
// needs just a row here and a larger array size.
constexpr std::array<std::pair<int, bool ImportOptions::*>, 4> kImportSwitches{{
    {IDC_YAMAHA_CONVERT_GM, &ImportOptions::convertGM},
    {IDC_MIDI_FIX_MISSING, &ImportOptions::midiFixMissing},
    {IDC_YAMAHA_FIX_MISSING, &ImportOptions::yamahaFixMissing},
    {IDC_ADAPT_VARIATIONS, &ImportOptions::useFreeVariationsForAppend},
}};

/// A list without a selection stands for `ImportOptions::kNoChannel`.
class COptionsYamaha final : public ui::Dialog {
public:
    COptionsYamaha() : Dialog(IDD_OPTIONS_IMPORT) {}

    void Show(const ImportOptions& options) const {
        for (int part = 0; part < kChannelCount; ++part) PartList(part).Select(options.yamahaChannelMap[part]);
        Combo(IDC_MULTIPAD_CHANNEL).Select(options.multipadChannel);
        Item(IDC_YAMAHA_TRACK_NAME).SetText(options.trackNamePattern);
        for (const auto& [id, option] : kImportSwitches) Item(id).SetChecked(options.*option);
    }

    ImportOptions Read() const {
        ImportOptions options;
        for (int part = 0; part < kChannelCount; ++part) options.yamahaChannelMap[part] = PartList(part).Selection();
        options.multipadChannel = Combo(IDC_MULTIPAD_CHANNEL).Selection();
        options.trackNamePattern = Item(IDC_YAMAHA_TRACK_NAME).Text();
        for (const auto& [id, option] : kImportSwitches) options.*option = Item(id).IsChecked();
        return options;
    }

private:
    void OnInitDialog() override {
        std::vector<std::string> channels;
        // The texts count from 1, but the options hold the index of the entry: a stored 9 is shown
        // as 10.
        for (int number = 1; number <= kChannelCount; ++number) channels.push_back(std::to_string(number));
        for (int part = 0; part < kChannelCount; ++part) PartList(part).Fill(channels);
        Combo(IDC_MULTIPAD_CHANNEL).Fill(channels);
    }

    ui::ComboBox PartList(int part) const {
        // The first list has an id of its own, and the others must have consecutive ids: part 3 is
        // IDC_YAMAHA_CHANNEL_2 + 2.
        return Combo(part == 0 ? IDC_YAMAHA_CHANNEL_1 : IDC_YAMAHA_CHANNEL_2 + part - 1);
    }
};

class CGlobalOptions final : public ui::Dialog {
public:
    CGlobalOptions() : Dialog(IDD_GLOBAL_OPTIONS) {}

    // What the user has confirmed.
    GlobalOptions paths;
    ImportOptions imports;

private:
    void OnInitDialog() override {
        tabs_.Attach(Item(IDC_OPTIONS_TABS));
        tabs_.AddPage(pathsPage_, "Folders and Files");
        tabs_.AddPage(importPage_, "Import");
        // Show writes to a page's controls, so the page must have been added first. The import
        // page's lists must also have been filled before an entry can be selected in them.
        pathsPage_.Show(CurrentGlobalOptions());
        // When nothing could be loaded, the import page keeps the state in which it opened.
        if (const auto stored = LoadImportOptions()) importPage_.Show(*stored);
    }

    ui::Answer OnNotify(NMHDR& header) override {
        // The tab control is a child of this dialog, so its notifications arrive here and have to
        // be handed on.
        tabs_.OnNotify(header);
        return {};
    }

    void OnOK() override {
        // The values live in the pages' controls, so they are copied out before the dialog closes.
        paths = pathsPage_.Read();
        imports = importPage_.Read();
    }

    ui::TabControl tabs_;
    COptionPaths pathsPage_;
    COptionsYamaha importPage_;
};

}  // namespace

void EditGlobalOptions(HWND owner) {
    CGlobalOptions dialog;
    if (!dialog.DoModal(owner)) return;
    // Saved ahead of the condition so that both saves are tried: inside it, a failure of one would
    // skip the other. One message serves for either failure.
    const bool importsWritten = SaveImportOptions(dialog.imports);
    if (!SaveGlobalOptions(dialog.paths) || !importsWritten) {
        platform::ShowMessage("Unable to write 'Global Options' to the registry", "Error", platform::Icon::Error,
                              owner);
    }
}
