/*
 * Offers a list of entries to mark, and on OK stores each mark by position. The list box must
 * therefore keep the order in which the entries were added.
 */
#include "Durnival/ui/dialogs/ExportArpPreset.h"

#include "Durnival/ui/dialogs/DialogIds.h"

CExportArpPreset::CExportArpPreset() : Dialog(IDD_EXPORT_PRESETS) {}

void CExportArpPreset::OnInitDialog() {
    SetText(caption);
    Item(IDC_EXPORT_PROMPT).SetText(prompt);
    for (const Entry& entry : entries) Item(IDC_EXPORT_LIST).Send(LB_ADDSTRING, 0, entry.name.c_str());
}

void CExportArpPreset::OnCommand(int id, int code) {
    constexpr LPARAM kAllItems = -1;
    if (code == BN_CLICKED && (id == IDC_EXPORT_SELECT_ALL || id == IDC_EXPORT_DESELECT_ALL)) {
        Item(IDC_EXPORT_LIST).Send(LB_SETSEL, id == IDC_EXPORT_SELECT_ALL, kAllItems);
    }
}

void CExportArpPreset::OnOK() {
    // LB_GETSEL reports an error as a negative value, which must not count as selected.
    for (int index = 0; Entry & entry : entries) entry.selected = Item(IDC_EXPORT_LIST).Send(LB_GETSEL, index++) > 0;
}
