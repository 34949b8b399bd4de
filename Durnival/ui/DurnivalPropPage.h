// The arranger's property page: the frame around the six tabs, with the status labels and the context menus.
// [user-interface thread]
#pragma once

#include "Durnival/ui/EditorPage.h"
#include "Durnival/ui/PlaybackDisplay.h"
#include "Durnival/ui/editing/MenuCommand.h"
#include "Durnival/ui/tabs/ArpeggioTab.h"
#include "Durnival/ui/tabs/ArrangementTab.h"
#include "Durnival/ui/tabs/LiveInputTab.h"
#include "Durnival/ui/tabs/StyleEventsTab.h"
#include "Durnival/ui/tabs/StyleGlobalTab.h"
#include "Durnival/ui/tabs/StyleTracksTab.h"
#include "platform/ui/TabControl.h"
#include "shared/ui/PropertyPage.h"

// EditorPage is a private base, so outside code cannot treat the page as one; the page itself
// hands that view to its tabs, display and commands.
class CDurnivalPropPage final : public PropertyPage, EditorPage {
public:
    CDurnivalPropPage();

    HRESULT STDMETHODCALLTYPE SetObjects(ULONG count, IUnknown** objects) noexcept override;

private:
    com::Ptr<CDurnival> Filter() const override { return filter_; }
    HWND PageWindow() const override { return Handle(); }
    // The base must be named: a plain Lifetime() would call this override again without end.
    IUnknown* Lifetime() override { return PropertyPage::Lifetime(); }
    // The address serves as an identity. SetFilter registers the window anew before it releases
    // the previous filter, because a later one could get the same address.
    const void* FilterKey() const override { return filter_.Get(); }

    void OnInitDialog() override;
    void OnActivated() override;
    void OnCommand(int id, int code) override;
    ui::Answer OnNotify(NMHDR& header) override;
    ui::Answer OnMessage(const ui::Message& message) override;

    void SetFilter(com::Ptr<CDurnival> filter);
    void ShowFilter();

    void OnContextMenu(POINT point);
    void RunCommand(const MenuCommand& command, CDurnival& filter);
    void SetMode(FilterMode mode);
    void ToggleAutoVariation();

    // PageMessages.cpp
    bool OnPageMessage(const ui::Message& message);
    void OnArrangementChanged(WPARAM edit, LPARAM remoteTrack);
    void OnStyleChanged(const StyleDat* style);
    void RefreshLibraryLists();

    // Null while the host has given no filter. Declared before the display and the tabs, so it
    // exists before they are built and outlasts them.
    com::Ptr<CDurnival> filter_;
    // The display and the tabs receive the page while it is still being constructed, so their
    // constructors may keep the reference but must not call into members declared further down.
    PlaybackDisplay display_{*this};
    ui::TabControl tabs_;
    CLiveInput liveInput_{*this};
    CArrangement arrangement_{*this};
    CStyleGlobal styleGlobal_{*this};
    CStyletracks styleTracks_{*this};
    CStyleEvents styleEvents_{*this};
    CArpeggioEdit arpeggioEdit_{*this};
};
