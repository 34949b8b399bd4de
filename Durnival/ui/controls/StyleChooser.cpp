/*
 * Fills a combo box from the three libraries and remembers a pointer per entry in the same order,
 * so that an entry's index leads back to its style. Refill writes that list and TakeSelection
 * reads it, while the subscription updates the same pointers when a library replaces a member.
 */
#include "Durnival/ui/controls/StyleChooser.h"

namespace {

constexpr std::pair<StyleKind, const char*> kPrefixes[]{
    {StyleKind::Style, "Style: "},
    {StyleKind::Phrase, "Phrase: "},
    {StyleKind::Arpeggio, "Arpeggio: "},
};

}  // namespace

StyleDat* StyleChooser::Current() const {
    const ArrangerLock lock;
    return current_;
}

Watched<StyleDat> StyleChooser::Watch() const {
    const ArrangerLock lock;
    return Watched{current_};
}

void StyleChooser::SetCurrent(StyleDat* style) {
    const ArrangerLock lock;
    current_ = style;
}

void StyleChooser::Refill(ui::ComboBox list) {
    std::vector<std::string> entries;
    int selection = -1;
    {
        const ArrangerLock lock;
        listed_.clear();
        for (const auto& [kind, prefix] : kPrefixes) {
            for (const auto& style : Libraries().Of(kind)) {
                if (style.get() == current_) selection = int(listed_.size());
                listed_.push_back(style.get());
                entries.push_back(prefix + style->name);
            }
        }
    }
    // The control is filled from copied texts, after the lock is released.
    list.Fill(entries);
    list.WidenList();
    list.Select(selection);
}

void StyleChooser::TakeSelection(ui::ComboBox list) {
    const int selection = list.Selection();
    const ArrangerLock lock;
    // An index of -1, or one past the listed entries as before the first Refill, gives null.
    current_ = selection >= 0 && selection < std::ssize(listed_) ? listed_[selection] : nullptr;
}
