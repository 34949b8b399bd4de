/*
 * Shows the low bits of `mask` as check boxes and rebuilds the mask when one is clicked, without
 * waiting for OK. The boxes' ids must be consecutive, as a bit's number is added to the first.
 */
#include "Durnival/ui/dialogs/RemoteOptions.h"

#include "Durnival/ui/dialogs/DialogIds.h"
#include "shared/Text.h"

namespace {

constexpr int kBoxCount = IDC_REMOTE_STYLE - IDC_REMOTE_CHORD + 1;

}  // namespace

CRemoteOptions::CRemoteOptions() : Dialog(IDD_REMOTE_OPTIONS) {}

void CRemoteOptions::OnInitDialog() {
    Item(IDC_REMOTE_PROMPT).SetText(Format("Set options for shared arrangement %d", number));
    // A mask of 5 checks boxes 0 and 2.
    for (int bit = 0; bit < kBoxCount; ++bit) Item(IDC_REMOTE_CHORD + bit).SetChecked(mask >> bit & 1);
}

void CRemoteOptions::OnCommand(int id, int code) {
    if (code != BN_CLICKED || id < IDC_REMOTE_CHORD || id > IDC_REMOTE_STYLE) return;
    mask = 0;
    for (int bit = 0; bit < kBoxCount; ++bit) mask |= Item(IDC_REMOTE_CHORD + bit).IsChecked() << bit;
}
