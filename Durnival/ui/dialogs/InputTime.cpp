#include "Durnival/ui/dialogs/InputTime.h"

#include "Durnival/ui/dialogs/DialogIds.h"

CInputTime::CInputTime() : Dialog(IDD_INPUT_TIME) {}

void CInputTime::OnInitDialog() {
    Item(IDC_INPUT_PROMPT).SetText(prompt);
    edit_.Attach(Item(IDC_INPUT_EDIT).Handle());
    edit_.Desc().SetEditValueKind(ValueKind::Time, timeInfo);
    edit_.SetValue(time);
}
