/*
 * Records the parent window that the host names and, for the editor, moves an existing window into
 * it and out again. Both editor methods end in the base class, so the attached state stays right
 * even after the window is forgotten.
 */
#include "VST_MFX_Wrapper/PluginView.h"

ModuleResult CPluginView::attachToParent(HWND parent) noexcept {
    parent_ = parent;
    return kAccepted;
}

ModuleResult CPluginView::detachFromParent() noexcept {
    parent_ = nullptr;
    return kAccepted;
}

ModuleResult CPluginView::setRect(const RECT* rect) noexcept {
    if (rect) rect_ = *rect;
    return kAccepted;
}

CMFCEditor::CMFCEditor(const ui::Control& winHost, const RECT& pageRect) : winHost_(&winHost), parentBounds_(pageRect) {
    // Only the top edge moves: 0 becomes 30, and the bottom stays.
    parentBounds_.top += kPresetBarHeight;
}

ModuleResult CMFCEditor::attachToParent(HWND parent) noexcept {
    if (!parent) return detachFromParent();  // or the page would be shown on the desktop
    if (const HWND window = Window()) {
        // Must precede SetParent, which leaves WS_CHILD and WS_POPUP as they are.
        SetWindowLongA(window, GWL_STYLE, LONG((GetWindowLongA(window, GWL_STYLE) & ~WS_POPUP) | WS_CHILD));
        SetParent(window, parent);
        UpdateWindow(window);
        ui::Control{parent}.SetBounds(parentBounds_);
        ShowWindow(window, SW_SHOW);
    }
    return CPluginView::attachToParent(parent);
}

ModuleResult CMFCEditor::detachFromParent() noexcept {
    if (const HWND window = Window()) {
        // Hidden first, because a null parent puts the window on the desktop.
        ShowWindow(window, SW_HIDE);
        SetParent(window, nullptr);
    }
    return CPluginView::detachFromParent();
}
