// Variation numbers count from 0 in the data, and from 1 on the screen.
#pragma once

#include "shared/ValueTypeDesc.h"

using VariationNameLookup = std::function<std::string(int number)>;

/// "12 - Fill" for 11, or "12" without a name.
std::string val2str_varname(const ValueTypeDesc& desc, const VariationNameLookup& nameOf = {});
/// 0..255, from the first number in the text.
double str2val_varname(const ValueTypeDesc& desc, std::string_view text);
