// Dialogs from the module's templates, modal or as a child window. [user-interface thread]
#pragma once

#include "platform/Com.h"
#include "platform/ui/Window.h"

namespace ui {

class Dialog : public Control {
public:
    explicit Dialog(int templateId) : templateId_(templateId) {}
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    /// Opens the dialog without waiting. Enter and Escape do not close it. It can be created again after `Destroy`.
    bool Create(HWND parent);
    void Destroy();

    /// True when the user closed it with OK.
    bool DoModal(HWND owner);

    Control Item(int id) const { return Control{GetDlgItem(window_, id)}; }
    ComboBox Combo(int id) const { return ComboBox{GetDlgItem(window_, id)}; }

    /// The size of a window made from the template; nothing when none can be made.
    std::optional<SIZE> MeasureTemplate() const;

    /// Keeps the dialog that `window` lies in, and so its controls, for as long as one of them handles a message.
    static com::Ptr<IUnknown> LifetimeAround(HWND window);

protected:
    // An exception ends the handling of one message, and goes no further.
    virtual void OnInitDialog() {}
    /// From a control (`code` is its notification) or a menu (`code` is 0).
    virtual void OnCommand(int /*id*/, int /*code*/) {}
    virtual Answer OnNotify(NMHDR& /*header*/) { return {}; }
    /// Sees every message first.
    virtual Answer OnMessage(const Message& /*message*/) { return {}; }
    /// A modal dialog is about to close with OK: the last chance to read its controls.
    virtual void OnOK() {}

    /// Held by the dialog procedure while it handles a message, for a dialog whose owner may let go of it meanwhile.
    virtual IUnknown* Lifetime() { return nullptr; }

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
    Answer Dispatch(const Message& message);
    void Command(int id, int code);

    int templateId_;
    bool modal_ = false;
};

}  // namespace ui
