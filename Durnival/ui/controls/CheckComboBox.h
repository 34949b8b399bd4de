// A drop-down list whose entries have check boxes. The closed box sums them up. [user-interface thread]
//
// In the list, space or X toggles an entry, and A, N and I check all, none and the opposite. The parent gets
// CBN_SELCHANGE after each change.
#pragma once

#include <vector>

#include "platform/ui/Window.h"

class CCheckComboBoxDisplayBase {
public:
    virtual std::string TextOf(const std::vector<int>& checks) const = 0;

protected:
    ~CCheckComboBoxDisplayBase() = default;
};

/// "*-*"
class CCheckComboBoxDisplayStar final : public CCheckComboBoxDisplayBase {
public:
    std::string TextOf(const std::vector<int>& checks) const override;
};

/// "Variation, Style change"
class CCheckComboBoxDisplayRemoteMix final : public CCheckComboBoxDisplayBase {
public:
    std::string TextOf(const std::vector<int>& checks) const override;
};

inline constexpr CCheckComboBoxDisplayStar kStarDisplay;
inline constexpr CCheckComboBoxDisplayRemoteMix kRemoteMixDisplay;

class CCheckComboBox : public ui::Window {
public:
    /// The height of `bounds` includes the open list.
    bool Create(DWORD style, const RECT& bounds, HWND parent, int id);
    /// `display` must outlive the box.
    void SetDisplay(const CCheckComboBoxDisplayBase* display) { display_ = display; }

    /// For its entries.
    ui::ComboBox Combo() const { return ui::ComboBox{window_}; }
    void SetCheck(int index, bool checked);
    /// 1 or 0 for each entry.
    std::vector<int> Checks() const;

protected:
    ui::Answer OnMessage(const ui::Message& message) override;
    ui::Answer OnReflected(const ui::Message& message) override;

    /// What an entry needs left of its text.
    int CheckBoxWidth() const;

private:
    bool IsCheckedAt(int index) const { return Send(CB_GETITEMDATA, index) == 1; }
    std::string DisplayText() const { return display_ ? display_->TextOf(Checks()) : ""; }
    ui::Answer OnListMessage(const ui::Message& message);
    bool OnListCharacter(int character);
    void AnnounceChange() const;
    void DrawItem(const DRAWITEMSTRUCT& item) const;

    const CCheckComboBoxDisplayBase* display_ = nullptr;
    ui::Hook list_{[this](const ui::Message& message) { return OnListMessage(message); }};
};
