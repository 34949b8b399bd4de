// Kalvex's property page: the two split tabs and the link to the About box. [user-interface thread]
#pragma once

#include "Kalvex/ui/SplitTab.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabControl.h"
#include "shared/ui/PropertyPage.h"

// Owns the dialog's parts and holds a reference to the filter being edited, which is null until
// `SetObjects` brings one and again after the host withdraws it.
class CKalvexPropPage final : public PropertyPage {
public:
    CKalvexPropPage();

    HRESULT STDMETHODCALLTYPE SetObjects(ULONG count, IUnknown** objects) noexcept override;

private:
    const void* FilterKey() const override { return filter_.Get(); }

    void OnInitDialog() override;
    void OnCommand(int id, int code) override;
    ui::Answer OnNotify(NMHDR& header) override;
    ui::Answer OnMessage(const ui::Message& message) override;

    void SetFilter(com::Ptr<CKalvex> filter);
    void UpdateControls() const;

    com::Ptr<CKalvex> filter_;
    ui::TabControl tabs_;
    // `SetFilter` passes the tabs no filter, just a call to `UpdateControls`, so they depend on
    // this member for the current one.
    CRecorded recorded_{filter_};
    CLive live_{filter_};
    ui::CLabel about_;
};
