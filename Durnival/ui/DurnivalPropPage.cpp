/*
 * Connects the host's property page to one filter and passes its events on to the tabs and the
 * playback display. SetObjects brings or removes the filter, at times before the window exists, so
 * the filter is shown both from SetFilter and on activation. Menu choices run from OnContextMenu
 * through OnCommand to RunCommand or a mode or option change. Since menus and dialogs let the host
 * act while they wait, handlers hold their own reference to the filter or check the window again.
 */
#include "Durnival/ui/DurnivalPropPage.h"

#include "Durnival/ui/ContextMenus.h"
#include "Durnival/ui/DurnivalPageIds.h"
#include "Durnival/ui/commands/Commands.h"
#include "Durnival/ui/commands/PresetCommands.h"
#include "Durnival/ui/dialogs/GlobalOptionsDialog.h"
#include "Durnival/ui/editing/FilterModes.h"
#include "platform/Prompts.h"
#include "shared/ui/AboutBox.h"

CDurnivalPropPage::CDurnivalPropPage() : PropertyPage(IDD_DURNIVAL_PAGE, L"Durnival Midi Filter") {}

HRESULT CDurnivalPropPage::SetObjects(ULONG count, IUnknown** objects) noexcept {
    return com::Guarded([&] {
        const bool given = count == 1 && objects && objects[0];
        SetFilter(given ? CDurnival::From(objects[0]) : nullptr);
        // Any count but 1 clears the filter and succeeds. With a count of 1, a null object gives
        // E_POINTER and an object that is no CDurnival gives E_NOINTERFACE.
        if (count != 1 || filter_) return S_OK;
        return given ? E_NOINTERFACE : E_POINTER;
    });
}

void CDurnivalPropPage::SetFilter(com::Ptr<CDurnival> filter) {
    const com::Ptr<CDurnival> previous = std::exchange(filter_, std::move(filter));
    RegisterWindow();  // while the previous filter still lives, so that no other can have its address
    if (filter_) filter_->genHidden();
    // Before the window exists there is nothing to show; OnActivated catches up.
    if (!Handle()) return;
    ShowFilter();
    Post(UWM_STATE_LOADED);
}

void CDurnivalPropPage::OnInitDialog() {
    display_.Attach(*this);
    tabs_.Attach(Item(IDC_PAGE_TABS));
    tabs_.AddPage(liveInput_, "Live Input");
    tabs_.AddPage(arrangement_, "Arrangement");
    tabs_.AddPage(styleGlobal_, "Edit - Global Data");
    tabs_.AddPage(styleTracks_, "Edit - Track Data");
    tabs_.AddPage(styleEvents_, "Edit - Event Data");
    tabs_.AddPage(arpeggioEdit_, "Arpeggio Presets");
}

void CDurnivalPropPage::OnActivated() {
    ShowFilter();
    // Comes last because the message box waits, and by then the tabs are already disabled.
    if (!filter_) platform::ShowMessage("Q1x1x", "Durnival");
}

void CDurnivalPropPage::ShowFilter() {
    const std::initializer_list<ui::Control> tabs{liveInput_,   arrangement_, styleGlobal_,
                                                  styleTracks_, styleEvents_, arpeggioEdit_};
    for (const ui::Control& tab : tabs) tab.Enable(bool(filter_));
    // Posted rather than called, so the tabs refresh in OnPageMessage after the present handler
    // has returned.
    Post(UWM_ARRANGEMENT_CHANGED);
    Post(UWM_LIBRARY_CHANGED);
    display_.FollowFilter();
}

ui::Answer CDurnivalPropPage::OnNotify(NMHDR& header) {
    tabs_.OnNotify(header);
    return {};
}

ui::Answer CDurnivalPropPage::OnMessage(const ui::Message& message) {
    if (message.id == WM_CONTEXTMENU) {
        OnContextMenu(message.Point());
    } else if (message.id == WM_TIMER && message.wParam == PlaybackDisplay::PLAY_TIMER) {
        display_.OnTimer();
    } else if (!OnPageMessage(message)) {
        // Reached by timers with another id too, once OnPageMessage has turned them down.
        return PropertyPage::OnMessage(message);
    }
    return 0;
}

void CDurnivalPropPage::OnContextMenu(POINT point) {
    if (point.x == -1 && point.y == -1) {  // asked for with the keyboard
        RECT tabs;
        GetWindowRect(Item(IDC_PAGE_TABS).Handle(), &tabs);
        // Middle of the tabs' upper edge, which suits a menu that is centred on its point: edges
        // at 100 and 500 give x = 300.
        point = {(tabs.left + tabs.right) / 2, tabs.top};
    }
    const bool second = ui::IsHeld(VK_CONTROL) && ui::IsHeld(VK_SHIFT);
    const int id = second ? TrackSecondMenu(Handle(), point) : TrackContextMenu(Handle(), point, filter_.Get());
    // The host may have closed the page while the menu was open, so the window is checked again.
    if (id != 0 && Handle()) OnCommand(id, 0);
}

void CDurnivalPropPage::OnCommand(int id, int code) {
    // Menu choices arrive with code 0, as OnContextMenu sends them; other codes are control
    // notifications.
    if (code != 0) return;
    // Handled before the filter is asked for, so it works on a page without one.
    if (id == ID_ABOUT) return ShowAboutBox(Handle(), "Durnival");

    const com::Ptr<CDurnival> filter = filter_;  // the host may take it away while a command waits for the user
    if (!filter) return;
    if (id == ID_AUTO_VARIATION) return ToggleAutoVariation();
    for (const ModeChoice& choice : kModeChoices) {
        if (id == choice.commandId) return SetMode(choice.mode);
    }
    // Ids that do not decode are ignored.
    if (const auto command = DecodeMenuId(id)) RunCommand(*command, *filter);
}

// The caller must hold a reference to the filter throughout, since several of these commands may
// wait for the user.
void CDurnivalPropPage::RunCommand(const MenuCommand& command, CDurnival& filter) {
    using enum MenuAction;
    switch (command.action) {
    case SortTracksByVariation:
        return styleTracks_.SortTracks(TrackLessByVariation);
    case SortTracksByName:
        return styleTracks_.SortTracks(TrackLessByName);
    case SortTracksByMode:
        return styleTracks_.SortTracks(TrackLessByMode);
    case Consolidate:
        return styleTracks_.ConsolidateVariations();
    case SortPresetsAscending:
    case SortPresetsDescending:
        SortPresets(command.action == SortPresetsAscending ? NameOrder::Ascending : NameOrder::Descending);
        // The tab has to rebuild its list after the sort, as the entries have changed places.
        return arpeggioEdit_.StyleListChanged();
    case GlobalOptions:
        return EditGlobalOptions(Handle());
    default:
        return RunLibraryCommand(command, filter, *this);
    }
}

// Needs a filter, which OnCommand has checked. The inner block gives the lock back before
// ShowMode, which takes it again to read the mode.
void CDurnivalPropPage::SetMode(FilterMode mode) {
    {
        const ArrangerLock lock;
        filter_->State().mode = mode;
    }
    display_.ShowMode();
}

void CDurnivalPropPage::ToggleAutoVariation() {
    {
        const ArrangerLock lock;
        filter_->State().autoVariation = !filter_->State().autoVariation;
        // Within the same lock as the switch, so no other thread that takes the lock can see the
        // new setting before genHidden has run.
        filter_->genHidden();
    }
    arrangement_.RefreshAll();
    display_.ForgetPositions();
}
