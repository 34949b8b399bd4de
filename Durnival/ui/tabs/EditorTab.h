// What the page's six tabs have in common. [user-interface thread]
#pragma once

#include "Durnival/ui/EditorPage.h"
#include "platform/ui/Dialog.h"

/// A tab lives as long as its page, and gets a new window, with a new `OnInitDialog`, each time the page opens. The
/// page asks for refreshes only while it is open and with no lock held, but also when it has no filter.
class EditorTab : public ui::Dialog {
protected:
    EditorTab(int templateId, EditorPage& page) : Dialog(templateId), page_(page) {}

    /// May be null, and may be another one after any dialog: a handler keeps the result for as long as it runs.
    com::Ptr<CDurnival> Filter() const { return page_.Filter(); }

    void PostToPage(PageMessage message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        page_.Post(message, wParam, lParam);
    }

private:
    IUnknown* Lifetime() override { return page_.Lifetime(); }

    EditorPage& page_;
};
