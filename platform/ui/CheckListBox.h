// A list box with a check box before each entry. A click on a box, or the space bar, turns it over, and with it those
// of all selected entries. [user-interface thread]
#pragma once

#include <vector>

#include "platform/ui/Window.h"

namespace ui {

class CheckListBox : public Window {
public:
    /// Takes over an empty list box with LBS_OWNERDRAWFIXED, LBS_HASSTRINGS and LBS_EXTENDEDSEL.
    void Attach(HWND listBox);

    /// Unchecked, with its index as its data.
    void Add(const std::string& text);

    bool IsCheckedAt(int index) const { return entries_[index].checked; }
    void SetCheck(int index, bool checked);

protected:
    Answer OnMessage(const Message& message) override;
    Answer OnReflected(const Message& message) override;

private:
    struct Entry {
        std::string text;
        bool checked = false;
    };

    bool HasEntry(int index) const { return index >= 0 && index < std::ssize(entries_); }
    bool IsSelected(int index) const { return Send(LB_GETSEL, index) > 0; }
    int BoxWidth() const { return Send(LB_GETITEMHEIGHT); }
    /// -1 when the point lies on no check box.
    int BoxAt(POINT point) const;
    void Toggle(int index);

    std::vector<Entry> entries_;
};

/// Answers WM_DRAWITEM for an entry of a list box or combo box. With a `boxWidth` of 0 it has no check box.
void DrawCheckEntry(const DRAWITEMSTRUCT& item, const std::string& text, int boxWidth, bool checked);

}  // namespace ui
