// Thin views of the system's controls. They own nothing and are passed by value. [user-interface thread]
#pragma once

#include <System.h>

#include <string>
#include <vector>

namespace ui {

class Control {
public:
    Control() = default;
    explicit Control(HWND window) : window_(window) {}

    HWND Handle() const { return window_; }
    int Id() const { return GetDlgCtrlID(window_); }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageA(window_, message, wParam, lParam);
    }
    LRESULT Send(UINT message, WPARAM wParam, const void* data) const {
        return Send(message, wParam, reinterpret_cast<LPARAM>(data));
    }

    std::string Text() const;
    void SetText(const std::string& text) const { SetWindowTextA(window_, text.c_str()); }

    bool IsEnabled() const { return IsWindowEnabled(window_); }
    void Enable(bool enabled) const { EnableWindow(window_, enabled); }

    /// Of a check box or radio button.
    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

    HFONT TextFont() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }

    RECT ClientArea() const;
    /// In the client coordinates of the parent.
    RECT Bounds() const;
    void SetBounds(const RECT& bounds) const;
    void MoveBy(POINT offset) const;

protected:
    HWND window_ = nullptr;
};

/// A child window with its parent's font; one without a handle when it cannot be made.
Control CreateControl(const char* className, DWORD style, const RECT& bounds, HWND parent, int id = 0);

class ComboBox : public Control {
public:
    using Control::Control;

    int Count() const { return Send(CB_GETCOUNT); }
    void Add(const std::string& text) const { Send(CB_ADDSTRING, 0, text.c_str()); }
    std::string Entry(int index) const;
    void Clear() const { Send(CB_RESETCONTENT); }

    /// Replaces the entries, and leaves none selected.
    template <class Texts>
    void Fill(const Texts& texts) const {
        Clear();
        for (const auto& text : texts) Add(text);
    }

    /// Whether a notification tells of the user's choice, by mouse or by key.
    static bool IsChoice(int code) { return code == CBN_SELENDOK || code == CBN_SELCHANGE; }

    /// The windows of its field and its list.
    COMBOBOXINFO Parts() const {
        COMBOBOXINFO parts{sizeof parts};
        GetComboBoxInfo(window_, &parts);
        return parts;
    }

    /// Makes the open list wide enough for every entry, with `indent` pixels before it.
    void WidenList(int indent = 0) const;

    /// -1 when nothing is selected.
    int Selection() const { return Send(CB_GETCURSEL); }
    /// An index outside the list leaves nothing selected.
    void Select(int index) const { Send(CB_SETCURSEL, index); }
};

/// One in which several rows can be selected.
class ListBox : public Control {
public:
    using Control::Control;

    /// Replaces the rows, leaves none selected, and stays scrolled as it was.
    void Refill(const std::vector<std::string>& texts) const;
    void ScrollTo(int topRow) const { Send(LB_SETTOPINDEX, topRow); }
    /// In ascending order.
    std::vector<int> SelectedRows() const;
};

}  // namespace ui
