/*
 * Combines a kind from a combo box and a number from a value control into one variation id. The
 * caller sets the proposed destination and name between construction and DoModal; OnInitDialog
 * splits the id into its two parts, and OnOK joins them again.
 */
#include "Durnival/ui/dialogs/DuplicateVariation.h"

#include "Durnival/ui/controls/VariationText.h"
#include "Durnival/ui/dialogs/DialogIds.h"
#include "shared/DebugLog.h"
#include "shared/Text.h"

CDuplicateVaration::CDuplicateVaration(const StyleDat& style, int source)
    : Dialog(IDD_DUPLICATE_VARIATION), source_(source), sourceName_(style.GetVariationName(source)) {
    // Further tracks of a variation write the same entry again, so being in the map means having a
    // track.
    for (const auto& track : style.tracks) existing_[track->variation] = style.GetVariationName(track->variation);
}

void CDuplicateVaration::OnInitDialog() {
    Item(IDC_DUPLICATE_SOURCE_KIND).SetText(KindName(source_));
    Item(IDC_DUPLICATE_SOURCE)
        .SetText(Format("%d - %s", NumberOf(source_) + 1, sourceName_.empty() ? "(none)" : sourceName_.c_str()));

    // DestinationText reads kind_, so it must be set before the number shows its first text.
    kind_ = KindOf(destination);
    Combo(IDC_DUPLICATE_KIND).Fill(kVariationKindNames);
    Combo(IDC_DUPLICATE_KIND).Select(int(kind_));

    number_.Attach(Item(IDC_DUPLICATE_NUMBER).Handle());
    ValueTypeDesc& desc = number_.Desc();
    desc.SetEditValueKind(ValueKind::Byte);
    desc.val2str = [this](const ValueTypeDesc& shown) { return DestinationText(shown.IntValue()); };
    desc.str2val = str2val_varname;
    number_.SetValue(NumberOf(destination));

    Item(IDC_DUPLICATE_NAME).SetText(name);
}

void CDuplicateVaration::OnCommand(int id, int code) {
    if (id != IDC_DUPLICATE_KIND || code != CBN_SELENDOK) return;
    kind_ = VariationKind(std::max(Combo(id).Selection(), 0));
    // The number stays, but whether it is free depends on the kind.
    number_.RefreshText();
}

void CDuplicateVaration::OnOK() {
    destination = VariationId(VariationKind(std::max(Combo(IDC_DUPLICATE_KIND).Selection(), 0)), number_.IntValue());
    name = Item(IDC_DUPLICATE_NAME).Text();
}

std::string CDuplicateVaration::DestinationText(int number) const {
    DEBUG_LOG("val2str_varfree:  %d %d", int(kind_), number);
    const auto existing = existing_.find(VariationId(kind_, number));
    if (existing == existing_.end()) return Format("free variation: %d", number + 1);
    // The number stands before the name because str2val_varname takes the first one: "existing
    // variation: 5 - Fill 2" reads back as 4.
    return Format("existing variation: %d - %s", number + 1, existing->second.c_str());
}
