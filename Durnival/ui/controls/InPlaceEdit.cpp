/*
 * Runs the grid's editors for plain text and for numbers, the latter on top of the slider button.
 * Open makes the edit control, Start sets the selection and passes on the character that began the
 * edit, and OnMessage lets EndOnKeys see each message before anything else. Losing the focus ends
 * an edit too.
 */
#include "Durnival/ui/controls/InPlaceEdit.h"

#include <algorithm>

#include "platform/ui/Gdi.h"

namespace {

DWORD EditStyle(ui::Alignment alignment) {
    constexpr DWORD kAlignments[] = {ES_LEFT, ES_CENTER, ES_RIGHT};
    return kAlignments[int(alignment)] | WS_BORDER | ES_AUTOHSCROLL;
}

/// Keeps room for two more characters, as far as the grid reaches.
void GrowToFit(ui::Control edit) {
    RECT bounds = edit.Bounds();
    // On WM_CHAR the text does not hold the new character yet, hence the spare room. The field
    // only grows; it does not shrink again.
    const LONG needed = bounds.left + ui::MeasureText(edit.TextFont(), edit.Text() + "00").cx;
    const LONG right = std::min(needed, ui::Control{GetParent(edit.Handle())}.ClientArea().right);
    if (right <= bounds.right) return;
    bounds.right = right;
    edit.SetBounds(bounds);
}

}  // namespace

void StartTyping(ui::Control edit, int character) {
    // These starts keep the text and put the caret behind it. Otherwise all is selected, so that a
    // typed character replaces it.
    if (character == ui::CellEditor::kByClick || character == ui::CellEditor::kByEnter || character == VK_BACK) {
        const int end = int(edit.Text().size());
        edit.Send(EM_SETSEL, end, end);
    } else {
        edit.Send(EM_SETSEL, 0, -1);
    }
    if (ui::CellEditor::IsTyped(character)) edit.Send(WM_CHAR, character, 1);
}

ui::Control CInPlaceEdit::Open(const Site& site) {
    Attach(ui::CreateControl("EDIT", EditStyle(site.alignment), site.bounds, site.grid).Handle());
    SetText(text_);
    return *this;
}

void CInPlaceEdit::Start(int character) {
    StartTyping(*this, character);
}

ui::Answer CInPlaceEdit::OnMessage(const ui::Message& message) {
    if (const ui::Answer answer = EndOnKeys(message, {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT})) return answer;
    if (message.id == WM_KILLFOCUS) return EndAfter(Default(message), 0);
    if (message.id == WM_CHAR) GrowToFit(*this);
    return {};
}

ui::Control CInPlaceNumEdit::Open(const Site& site) {
    Create(ButtonSide::kNone, EditStyle(site.alignment), "", site.bounds, site.grid, 0);
    SetNotifyMask(kChangedBySlider | kChangedBySteps);
    RefreshText();
    return *this;
}

void CInPlaceNumEdit::Start(int character) {
    StartTyping(*this, character);
}

ui::Answer CInPlaceNumEdit::OnMessage(const ui::Message& message) {
    // No arrow keys are named here, because the base class steps the value with Up and Down.
    if (const ui::Answer answer = EndOnKeys(message)) return answer;
    if (message.id == WM_CHAR) GrowToFit(*this);
    const ui::Answer answer = wcSliderButton::OnMessage(message);
    // The base class has by now closed the slider and rewritten the text.
    return message.id == WM_KILLFOCUS ? EndAfter(Default(message), 0) : answer;
}
