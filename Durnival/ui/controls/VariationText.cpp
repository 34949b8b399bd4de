/*
 * Turns a variation number into text and back, in the form that a value control's val2str and
 * str2val hooks take.
 */
#include "Durnival/ui/controls/VariationText.h"

#include <algorithm>

#include "shared/Text.h"

std::string val2str_varname(const ValueTypeDesc& desc, const VariationNameLookup& nameOf) {
    if (desc.IsReal()) return "ERROR_val2str_varname";
    const int number = desc.IntValue();
    const std::string name = nameOf ? nameOf(number) : "";
    return name.empty() ? Format("%d", number + 1) : Format("%d - %s", number + 1, name.c_str());
}

double str2val_varname(const ValueTypeDesc& desc, std::string_view text) {
    const std::vector<int> numbers = NumbersIn(text);
    // 300 is held at 256 and gives 255; text without a number gives 0.
    return desc.IsReal() || numbers.empty() ? 0 : std::clamp(numbers.front(), 1, 256) - 1;
}
