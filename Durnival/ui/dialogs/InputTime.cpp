/*
 * Edits a tick position in a value control that formats it by the given time information.
 */
#include "Durnival/ui/dialogs/InputTime.h"

#include "Durnival/ui/dialogs/DialogIds.h"

CInputTime::CInputTime() : Dialog(IDD_INPUT_TIME) {}

void CInputTime::OnInitDialog() {
    Item(IDC_INPUT_PROMPT).SetText(prompt);
    edit_.Attach(Item(IDC_INPUT_EDIT).Handle());
    edit_.Desc().SetEditValueKind(ValueKind::Time, timeInfo);
    edit_.SetValue(time);
}

std::optional<Tick> AskTime(const char* prompt, Tick proposal, const timeInfoStruct& timeInfo, HWND owner) {
    CInputTime dialog;
    dialog.prompt = prompt;
    dialog.timeInfo = timeInfo;
    dialog.time = proposal;
    // DoModal stands first so that IsWindow tests the owner after the dialog has closed.
    return dialog.DoModal(owner) && IsWindow(owner) ? std::optional{dialog.time} : std::nullopt;
}
