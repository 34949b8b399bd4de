/*
 * Copies the edit field into `text` whenever it changes, so it needs no OnOK of its own.
 */
#include "Durnival/ui/dialogs/InputBox.h"

#include "Durnival/ui/dialogs/DialogIds.h"

CInputBox::CInputBox() : Dialog(IDD_INPUT_BOX) {}

void CInputBox::OnInitDialog() {
    SetText(caption);
    Item(IDC_INPUT_PROMPT).SetText(label);
    Item(IDC_INPUT_EDIT).SetText(text);
}

void CInputBox::OnCommand(int id, int code) {
    if (id == IDC_INPUT_EDIT && code == EN_CHANGE) text = Item(id).Text();
}
