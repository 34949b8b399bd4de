// The three labels at the top of the page. [user-interface thread]
#pragma once

#include "Durnival/data/FilterState.h"
#include "Durnival/ui/editing/PositionDisplay.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Label.h"

/// A label is touched only when its text changes, so that none flickers under the timer.
class StatusLabels {
public:
    void Attach(const ui::Dialog& page);

    void Clear();
    /// In italics, in the variation's place.
    void ShowMode(FilterMode mode);
    /// An empty text leaves its label as it is.
    void ShowPosition(const PositionTexts& texts);

private:
    void Show(PositionKind kind, const std::string& text);
    void SetItalic(bool italic);

    std::array<ui::CLabel, kPositionKindCount> labels_;
    bool italic_ = false;
};
