// The hosted filter's property page, as a view for the host. [user-interface thread]
#pragma once

#include "VST_MFX_Wrapper/PluginView.h"
#include "VST_MFX_Wrapper/WinHostIds.h"
#include "platform/ui/Dialog.h"

/// The window in which the page is activated. It stays hidden until the host attaches the view.
class CWinHost final : public ui::Dialog {
public:
    CWinHost() : Dialog(IDD_WIN_HOST) {}
};

/// The page is made for the first view and stays until `Close`, however often the host opens and closes its window.
class PageHost {
public:
    explicit PageHost(const GUID& pageClassId) : pageClassId_(pageClassId) {}
    ~PageHost() { Close(); }

    /// There is one view. It is refused while it is attached, and its `rect` is moved down to make room for the host.
    ModuleResult CreateView(const char* name, IUnknown* filter, RECT* rect, IPlugView*& view);

    /// A view that the host still holds shows nothing from now on.
    void Close();

private:
    HRESULT openGUI(IUnknown& filter);
    bool CreateWinHost();
    std::optional<RECT> ActivatePage(IUnknown& filter);

    GUID pageClassId_;
    CWinHost winHost_;
    com::Ptr<IPropertyPage> page_;
    com::Ptr<CMFCEditor> view_;
};
