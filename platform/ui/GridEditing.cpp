#include "platform/ui/Grid.h"

#include <utility>

namespace ui {

void CGridCtrl::BeginEdit(int character) {
    if (edit_ || !focus_.IsValid()) return;
    const GridRow cells = RowAt(focus_.row);
    const Run run = RunOf(cells, focus_.column);
    const GridCell& cell = cells[run.first];
    if (!cell.makeEditor) return;
    focus_.column = run.first;
    ScrollIntoView(focus_);

    std::unique_ptr<CellEditor> object = cell.makeEditor();
    CellEditor* const editor = object.get();
    editor->onEnd = [this, editor](int endKey) {
        if (edit_ && edit_->editor.object.get() == editor) EndEdit(endKey);
    };
    RECT bounds = BoundsOf(focus_.row, run);
    bounds.right = std::min(bounds.right, ClientArea().right);
    const Control window = editor->Open({window_, bounds, cell.alignment});
    if (!window.Handle()) return;

    edit_ = {{std::move(object), window}, editor->Result(), {bounds.left, bounds.top}};
    ShowWindow(window.Handle(), SW_SHOWNA);
    SetFocus(window.Handle());
    editor->Start(character);
}

bool CGridCtrl::EndEdit(int endKey) {
    if (!edit_) return true;
    CellValue value = endKey == VK_ESCAPE ? edit_->before : edit_->editor.object->Result();
    GridEdit record{{{}, focus_}, rows_.Key(focus_.row), std::move(value), endKey};

    // Held here meanwhile: a message box of the owner's would dispatch the message that disposes of it.
    Editor editor = CloseEditor();
    if (!Notify(kGridEditEnded, record)) return false;
    Retire(std::move(editor));

    const bool moves = endKey != 0 && endKey != VK_RETURN && endKey != VK_ESCAPE;
    return !moves || !focus_.IsValid() || MoveFocus(CellAfter(endKey), Selecting::kAlone);
}

void CGridCtrl::DropEdit() {
    if (edit_) Retire(CloseEditor());
}

CGridCtrl::Editor CGridCtrl::CloseEditor() {
    Editor editor = std::move(edit_->editor);
    edit_.reset();
    const HWND window = editor.window.Handle();
    if (GetFocus() == window || IsChild(window, GetFocus())) SetFocus(window_);
    ShowWindow(window, SW_HIDE);
    InvalidateRect(window_, nullptr, FALSE);
    return editor;
}

void CGridCtrl::Retire(Editor editor) {
    retired_.push_back(std::move(editor));
    if (window_) PostMessageA(window_, kDisposeEditors, 0, 0);
}

void CGridCtrl::DisposeEditors() {
    for (const Editor& editor : std::exchange(retired_, {})) {
        if (IsChild(window_, editor.window.Handle())) DestroyWindow(editor.window.Handle());
    }
}

void CGridCtrl::MoveEditor() {
    if (!edit_) return;
    const RECT cell = BoundsOf(focus_.row, {focus_.column, focus_.column});
    const POINT offset{cell.left - edit_->corner.x, cell.top - edit_->corner.y};
    if (offset.x == 0 && offset.y == 0) return;
    edit_->corner = {cell.left, cell.top};
    edit_->editor.window.MoveBy(offset);
    edit_->editor.object->OnMoved(offset);
}

}  // namespace ui
