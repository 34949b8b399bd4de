// The property page, as its tabs and commands see it. [user-interface thread]
#pragma once

#include "Durnival/data/PageMessage.h"
#include "Durnival/engine/Durnival.h"
#include "platform/Messages.h"

/// While a dialog or message box waits, the host may close the page and take its filter away. The page object and its
/// tabs last until the handler has returned, but their windows do not, and the filter only for whoever holds it.
class EditorPage {
public:
    /// Null when the host has given none.
    virtual com::Ptr<CDurnival> Filter() const = 0;

    /// Null while the page is closed.
    virtual HWND PageWindow() const = 0;

    /// To be held while a message is handled; null when the page is already on its way out.
    virtual IUnknown* Lifetime() = 0;

    /// Does nothing while the page is closed.
    void Post(PageMessage message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        platform::PostToWindow(PageWindow(), message, wParam, lParam);
    }

protected:
    ~EditorPage() = default;
};
