#include "Durnival/ui/StatusLabels.h"

#include <utility>

#include "Durnival/ui/DurnivalPageIds.h"
#include "Durnival/ui/editing/FilterModes.h"

namespace {

constexpr int kLabelIds[kPositionKindCount] = {IDC_PAGE_STYLE, IDC_PAGE_CHORD, IDC_PAGE_VARIATION};

ui::FontStyle LabelFont(bool italic) {
    return {.face = "Arial", .points = 15, .italic = italic};  // 20 pixels
}

}  // namespace

void StatusLabels::Attach(const ui::Dialog& page) {
    for (int kind = 0; kind < kPositionKindCount; ++kind) {
        labels_[kind].Attach(page.Item(kLabelIds[kind]).Handle());
        labels_[kind].SetFont(LabelFont(false));
    }
    italic_ = false;
}

void StatusLabels::Clear() {
    for (const PositionKind kind : {kStyleText, kChordText, kVariationText}) Show(kind, "");
}

void StatusLabels::ShowMode(FilterMode mode) {
    Show(kStyleText, "");
    Show(kChordText, "");
    Show(kVariationText, PageMode(mode));
    SetItalic(true);
}

void StatusLabels::ShowPosition(const PositionTexts& texts) {
    for (const PositionKind kind : {kStyleText, kChordText, kVariationText}) {
        if (!texts[kind].empty()) Show(kind, texts[kind]);
    }
    if (!texts[kVariationText].empty()) SetItalic(false);
}

void StatusLabels::Show(PositionKind kind, const std::string& text) {
    if (labels_[kind].Text() != text) labels_[kind].SetText(text);
}

void StatusLabels::SetItalic(bool italic) {
    if (std::exchange(italic_, italic) != italic) labels_[kVariationText].SetFont(LabelFont(italic));
}
