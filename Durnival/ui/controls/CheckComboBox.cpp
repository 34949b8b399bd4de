#include "Durnival/ui/controls/CheckComboBox.h"

#include <algorithm>
#include <array>

#include "platform/ui/CheckListBox.h"
#include "platform/ui/Gdi.h"

namespace {

constexpr int kEntryPadding = 2;
constexpr int kCheckBoxPadding = 6;

}  // namespace

std::string CCheckComboBoxDisplayStar::TextOf(const std::vector<int>& checks) const {
    std::string text;
    for (const int checked : checks) text += checked ? '*' : '-';
    return text;
}

std::string CCheckComboBoxDisplayRemoteMix::TextOf(const std::vector<int>& checks) const {
    constexpr std::array kNames{"Chord", "Variation", "Mute", "Style change"};
    std::string text;
    for (std::size_t i = 0; i < std::min(checks.size(), kNames.size()); ++i) {
        if (checks[i]) text.append(text.empty() ? "" : ", ").append(kNames[i]);
    }
    return text.empty() ? "(none)" : text;
}

bool CCheckComboBox::Create(DWORD style, const RECT& bounds, HWND parent, int id) {
    style = (style & ~CBS_OWNERDRAWVARIABLE) | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    Attach(ui::CreateControl("COMBOBOX", style, bounds, parent, id).Handle());
    if (!window_) return false;
    list_.Attach(Combo().Parts().hwndList);
    const int height = ui::MeasureText(TextFont(), "X").cy + kEntryPadding;
    Send(CB_SETITEMHEIGHT, WPARAM(-1), height);
    Send(CB_SETITEMHEIGHT, 0, height);
    return true;
}

void CCheckComboBox::SetCheck(int index, bool checked) {
    if (index < 0) return;
    Send(CB_SETITEMDATA, index, checked);
    InvalidateRect(window_, nullptr, FALSE);
    if (list_.Handle()) InvalidateRect(list_.Handle(), nullptr, FALSE);
}

std::vector<int> CCheckComboBox::Checks() const {
    std::vector<int> checks;
    for (int index = 0; index < Combo().Count(); ++index) checks.push_back(IsCheckedAt(index));
    return checks;
}

int CCheckComboBox::CheckBoxWidth() const {
    return ui::MeasureText(TextFont(), "X").cy + kCheckBoxPadding;
}

ui::Answer CCheckComboBox::OnMessage(const ui::Message& message) {
    if (message.id != WM_GETTEXT && message.id != WM_GETTEXTLENGTH) return {};
    return ui::AnswerWithText(message, DisplayText());
}

ui::Answer CCheckComboBox::OnReflected(const ui::Message& message) {
    if (message.id != WM_DRAWITEM) return {};
    DrawItem(message.Record<DRAWITEMSTRUCT>());
    return TRUE;
}

ui::Answer CCheckComboBox::OnListMessage(const ui::Message& message) {
    switch (message.id) {
    case LB_GETCURSEL:
        return LB_ERR;  // the closed box stands for no single entry
    case WM_CHAR:
        return OnListCharacter(int(message.wParam)) ? ui::Answer{0} : ui::Answer{};
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const RECT area = list_.ClientArea();
        if (!PtInRect(&area, message.Point())) return {};
        const int index = list_.Send(LB_GETTOPINDEX) + message.Point().y / list_.Send(LB_GETITEMHEIGHT);
        if (index >= Combo().Count()) return 0;
        list_.Send(LB_SETCURSEL, index);
        SetCheck(index, !IsCheckedAt(index));
        AnnounceChange();
        return 0;
    }
    case WM_LBUTTONUP:
        return 0;  // would close the list
    default:
        return {};
    }
}

bool CCheckComboBox::OnListCharacter(int character) {
    const int letter = character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
    if (letter == ' ' || letter == 'X') {
        const int index = list_.Send(LB_GETCARETINDEX);
        SetCheck(index, !IsCheckedAt(index));
    } else if (letter == 'A' || letter == 'N' || letter == 'I') {
        for (int index = 0; index < Combo().Count(); ++index) {
            SetCheck(index, letter == 'I' ? !IsCheckedAt(index) : letter == 'A');
        }
    } else {
        return false;
    }
    AnnounceChange();
    return true;
}

void CCheckComboBox::AnnounceChange() const {
    SendMessageA(GetParent(window_), WM_COMMAND, MAKEWPARAM(Id(), CBN_SELCHANGE), LPARAM(window_));
}

void CCheckComboBox::DrawItem(const DRAWITEMSTRUCT& item) const {
    const int index = int(item.itemID);
    if (index < 0 || item.itemState & ODS_COMBOBOXEDIT) return ui::DrawCheckEntry(item, DisplayText(), 0, false);
    ui::DrawCheckEntry(item, Combo().Entry(index), CheckBoxWidth(), IsCheckedAt(index));
}
