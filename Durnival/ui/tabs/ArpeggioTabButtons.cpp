// The buttons of the tab "Arpeggio Presets", and the questions they ask.
#include "Durnival/ui/commands/PresetCommands.h"
#include "Durnival/ui/dialogs/ExportArpPreset.h"
#include "Durnival/ui/dialogs/InputBox.h"
#include "Durnival/ui/tabs/ArpeggioTab.h"
#include "Durnival/ui/tabs/ArpeggioTabIds.h"
#include "platform/Prompts.h"

using platform::Icon;

// The three naming buttons share AskName, which refills the fields and posts the list change
// itself. Revert only refills the fields, because the list of names stays as it is.
bool CArpeggioEdit::OnButton(int id) {
    constexpr const char* kNewCaption = "New Arpeggio Preset";
    constexpr const char* kNewLabel = "Name of Apreggio Preset";
    switch (id) {
    case IDC_ARP_NEW:
        AskName(kNewCaption, kNewLabel, "", &PresetEditor::Create);
        break;
    case IDC_ARP_DUPLICATE:
        // `Values()` is empty when no preset is being edited. The box then proposes the name of a
        // default `ArpPreset`.
        AskName(kNewCaption, kNewLabel, editor_.Values().value_or(ArpPreset{}).name, &PresetEditor::Duplicate);
        break;
    case IDC_ARP_RENAME:
        OnRename();
        break;
    case IDC_ARP_DELETE:
        OnDelete();
        break;
    case IDC_ARP_REVERT:
        editor_.Revert();
        ShowPreset();
        break;
    case IDC_ARP_IMPORT:
        OnImport();
        break;
    case IDC_ARP_EXPORT:
        OnExport();
        break;
    default:
        return false;
    }
    return true;
}

// `naming` is a member of PresetEditor, called on `editor_` with the text from the box. If it
// returns false, the user is told that the name is taken, the box does not open again, and neither
// fields nor list are refreshed.
void CArpeggioEdit::AskName(const char* caption, const char* label, const std::string& suggestion, Naming naming) {
    CInputBox box;
    box.caption = caption;
    box.label = label;
    box.text = suggestion;
    if (!box.DoModal(Handle())) return;
    if (!(editor_.*naming)(box.text)) {
        return platform::ShowMessage("A preset with this name already exists", "Arpeggio Preset Error", Icon::Warning,
                                     Handle());
    }
    ShowPreset();
    PostToPage(UWM_ARP_LIST_CHANGED);
}

// An empty result can mean that no presets are loaded, that the dialog was cancelled or that
// nothing was ticked. Callers therefore need only one test, and the message about missing presets
// has already been shown.
std::vector<std::string> CArpeggioEdit::AskPresets(const char* caption, const char* prompt) const {
    CExportArpPreset dialog;
    dialog.caption = caption;
    dialog.prompt = prompt;
    for (std::string& name : PresetNames()) dialog.entries.push_back({std::move(name)});

    std::vector<std::string> names;
    if (dialog.entries.empty()) {
        platform::ShowMessage("There are no presets loaded.", caption, Icon::Warning, Handle());
    } else if (dialog.DoModal(Handle())) {
        for (const CExportArpPreset::Entry& entry : dialog.entries) {
            if (entry.selected) names.push_back(entry.name);
        }
    }
    return names;
}

void CArpeggioEdit::OnRename() {
    const std::optional<ArpPreset> preset = editor_.Values();
    if (!preset) return platform::ShowMessage("Select a preset first", "Error", Icon::Warning, Handle());
    AskName("New Arpeggio Preset Name", "New Name of Apreggio Preset", preset->name, &PresetEditor::Rename);
}

// The presets are deleted by name, whichever one is being edited. The fields are not refilled
// here, so the posted message is what brings the tab up to date.
void CArpeggioEdit::OnDelete() {
    const auto names = AskPresets("Delete Arpeggio Presets", "Select all presets that shall be deleted");
    if (names.empty()) return;
    DeletePresets(names);
    PostToPage(UWM_ARP_LIST_CHANGED);
}

void CArpeggioEdit::OnImport() {
    if (!ImportPresets(Handle())) return;
    // Runs only after an import that reported success, and before the page hears of the new list.
    editor_.KeepValues();
    PostToPage(UWM_ARP_LIST_CHANGED);
}

void CArpeggioEdit::OnExport() const {
    const auto names = AskPresets("Export Arpeggio Presets", "Select all presets that shall be exported");
    if (!names.empty()) ExportPresets(names, Handle());
}
