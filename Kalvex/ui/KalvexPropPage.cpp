/*
 * Links the host's property page to one filter. The host passes the filter to `SetObjects`,
 * `SetFilter` stores it, and both tabs then refill their controls from it. They do so again when
 * `CKalvex::Load` sends `WM_SETTINGS_LOADED`.
 */
#include "Kalvex/ui/KalvexPropPage.h"

#include "Kalvex/ui/KalvexIds.h"
#include "shared/ui/AboutBox.h"

CKalvexPropPage::CKalvexPropPage() : PropertyPage(IDD_KALVEX_PAGE, L"Kalvex Midi Filter") {}

HRESULT CKalvexPropPage::SetObjects(ULONG count, IUnknown** objects) noexcept {
    return com::Guarded([&] {
        if (count == 0) {
            SetFilter(nullptr);  // the host wants its filter back, whatever we answer
            return E_FAIL;
        }
        // This and the checks below return before `SetFilter`, so a refused call leaves the page
        // with the filter it had.
        if (count > 1) return E_UNEXPECTED;
        if (!objects || !objects[0]) return E_POINTER;
        com::Ptr<CKalvex> filter = CKalvex::From(objects[0]);
        if (!filter) return E_NOINTERFACE;
        SetFilter(std::move(filter));
        return S_OK;
    });
}

void CKalvexPropPage::OnInitDialog() {
    about_.Attach(Item(IDC_ABOUT).Handle());
    about_.SetFont({.face = "Arial", .points = 8});
    about_.SetTextColor(RGB(40, 40, 255));
    about_.SetLink(IDC_HELP);

    tabs_.Attach(Item(IDC_TABS));
    tabs_.AddPage(recorded_, "Track Split");
    tabs_.AddPage(live_, "Live Split");
}

void CKalvexPropPage::OnCommand(int id, int code) {
    if (id == IDC_ABOUT && code == STN_CLICKED) ShowAboutBox(Handle(), "Kalvex");
}

ui::Answer CKalvexPropPage::OnNotify(NMHDR& header) {
    tabs_.OnNotify(header);
    return {};
}

ui::Answer CKalvexPropPage::OnMessage(const ui::Message& message) {
    if (message.id != WM_SETTINGS_LOADED) return PropertyPage::OnMessage(message);
    UpdateControls();
    return 0;
}

void CKalvexPropPage::SetFilter(com::Ptr<CKalvex> filter) {
    // Stored first, because `FilterKey` and the tabs' refresh depend on it.
    filter_ = std::move(filter);
    RegisterWindow();
    // The filter may arrive before the window exists; the tabs then fill their controls in their
    // own `OnInitDialog`.
    if (Handle()) UpdateControls();
}

void CKalvexPropPage::UpdateControls() const {
    recorded_.UpdateControls();
    live_.UpdateControls();
}
