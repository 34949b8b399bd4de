// The grid's editors for cells that are typed in. [user-interface thread]
#pragma once

#include "Durnival/ui/controls/SliderButton.h"
#include "platform/ui/GridCell.h"

class CInPlaceEdit final : public ui::CellEditor, ui::Window {
public:
    explicit CInPlaceEdit(std::string text) : text_(std::move(text)) {}

    ui::Control Open(const Site& site) override;
    void Start(int character) override;
    ui::CellValue Result() override { return {.text = Text()}; }

private:
    ui::Answer OnMessage(const ui::Message& message) override;

    std::string text_;
};

/// The arrow keys and the wheel step its value, and a right click opens the slider.
class CInPlaceNumEdit final : public ui::CellEditor, wcSliderButton {
public:
    explicit CInPlaceNumEdit(const ValueTypeDesc& desc) { Desc() = desc; }

    ui::Control Open(const Site& site) override;
    void Start(int character) override;
    ui::CellValue Result() override { return {.text = Desc().ToText(), .number = IntValue()}; }

private:
    ui::Answer OnMessage(const ui::Message& message) override;
};

/// Sets the selection of an edit control as the start character of an edit asks, and types it.
void StartTyping(ui::Control edit, int character);
