#pragma once

#include "Durnival/data/StyleLibrary.h"

using StyleChange = std::function<void(StyleDat&)>;

/// Runs `change` inside a `MemberEdit`. False when the style has gone. [takes the lock]
inline bool EditStyle(const Watched<StyleDat>& style, const StyleChange& change) {
    const ArrangerLock lock;
    StyleDat* member = style.Get();
    if (!member) return false;
    const MemberEdit edit{*member};
    change(*member);
    return true;
}
