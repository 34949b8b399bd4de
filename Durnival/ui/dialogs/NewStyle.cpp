/*
 * Shows a style's name, kind and meter, which the caller can lock against editing, and on OK reads
 * them back within their ranges. Entry n of the denominator list stands for 1 << n, from 1 to 32.
 */
#include "Durnival/ui/dialogs/NewStyle.h"

#include "Durnival/ui/dialogs/DialogIds.h"
#include "shared/Text.h"

namespace {

constexpr int kDenominatorCount = 6;
constexpr int kQuarterEntry = 2;
constexpr int kLargestNumerator = 100;

}  // namespace

CNewStyle::CNewStyle() : Dialog(IDD_NEW_STYLE) {}

void CNewStyle::OnInitDialog() {
    Item(IDC_NEW_STYLE_NAME).SetText(name);
    Item(IDC_NEW_STYLE_NAME).Enable(nameEditable);

    const ui::ComboBox kinds = Combo(IDC_NEW_STYLE_KIND);
    // The order must match the values of StyleKind, since the index is cast to it and back.
    kinds.Fill(std::array{"Style", "Arpeggio", "Phrase"});
    kinds.Select(int(kind));
    kinds.Enable(kindEditable);

    Item(IDC_NEW_STYLE_NUMERATOR).SetText(std::to_string(numerator));
    Item(IDC_NEW_STYLE_NUMERATOR).Enable(meterEditable);

    const ui::ComboBox denominators = Combo(IDC_NEW_STYLE_DENOMINATOR);
    for (int entry = 0; entry < kDenominatorCount; ++entry) {
        denominators.Add(std::to_string(1 << entry));
        if (denominator == 1 << entry) denominators.Select(entry);
    }
    // A denominator that is not in the list, such as 12, has selected nothing and falls back to 4.
    if (denominators.Selection() < 0) denominators.Select(kQuarterEntry);
    denominators.Enable(meterEditable);
}

void CNewStyle::OnOK() {
    name = Item(IDC_NEW_STYLE_NAME).Text();
    if (const int entry = Combo(IDC_NEW_STYLE_KIND).Selection(); entry >= 0) kind = StyleKind(entry);
    // Text that is not a number counts as 0 and so becomes 1; 250 becomes 100.
    numerator = std::clamp(ParseInt(Item(IDC_NEW_STYLE_NUMERATOR).Text()).value_or(0), 1, kLargestNumerator);
    denominator = 1 << std::max(Combo(IDC_NEW_STYLE_DENOMINATOR).Selection(), 0);
}
