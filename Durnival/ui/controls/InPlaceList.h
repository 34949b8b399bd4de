// The grid's editors that drop a list. [user-interface thread]
#pragma once

#include "Durnival/ui/controls/CheckComboBox.h"
#include "platform/ui/GridCell.h"

/// A choice ends the edit. A list that only offers choices and closes without one cancels it.
class CInPlaceList final : public ui::CellEditor, ui::Window {
public:
    enum class Typing { kSearches, kEdits };

    /// With `Typing::kSearches` the number of `value` is the selected entry, otherwise its text counts.
    CInPlaceList(std::vector<std::string> entries, ui::CellValue value, Typing typing, int visibleRows);

    ui::Control Open(const Site& site) override;
    void Start(int character) override;
    void OnMoved(POINT offset) override;
    ui::CellValue Result() override;

private:
    ui::ComboBox Combo() const { return ui::ComboBox{window_}; }
    ui::Answer OnMessage(const ui::Message& message) override;
    ui::Answer OnReflected(const ui::Message& message) override;
    ui::Answer OnFieldMessage(const ui::Message& message);

    std::vector<std::string> entries_;
    ui::CellValue value_;
    bool editable_;
    int visibleRows_;
    bool chosen_ = false;
    ui::Hook field_{[this](const ui::Message& message) { return OnFieldMessage(message); }};
};

/// Keeps its checks however the list closes, except with Escape. Ctrl and the arrow keys move within the list.
class CInPlaceCheckList final : public ui::CellEditor, CCheckComboBox {
public:
    /// Checks beyond the last entry come back as they are.
    CInPlaceCheckList(std::vector<std::string> entries, std::vector<int> checks,
                      const CCheckComboBoxDisplayBase& display, int visibleRows);

    ui::Control Open(const Site& site) override;
    void Start(int character) override;
    void OnMoved(POINT offset) override;
    ui::CellValue Result() override;

private:
    ui::Answer OnMessage(const ui::Message& message) override;
    ui::Answer OnReflected(const ui::Message& message) override;

    std::vector<std::string> entries_;
    std::vector<int> checks_;
    const CCheckComboBoxDisplayBase& summary_;
    int visibleRows_;
};
