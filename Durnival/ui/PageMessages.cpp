// What each private message makes the page refresh.
#include "Durnival/data/SharedArrangements.h"
#include "Durnival/ui/DurnivalPropPage.h"
#include "shared/PageRegistry.h"

namespace {

// The style arrives as a bare pointer in a message, so one that has left the libraries in the
// meantime is filtered out here.
bool IsLibraryMember(const StyleDat* style) {
    const ArrangerLock lock;
    return std::ranges::any_of(std::array{StyleKind::Style, StyleKind::Arpeggio, StyleKind::Phrase},
                               [&](StyleKind kind) { return Libraries().Of(kind).IndexOf(style) >= 0; });
}

/// The track that the other pages must fetch, if the current one is shared.
std::optional<int> PublishCurrentTrack(const CDurnival& filter) {
    // One lock covers reading the track number and publishing, so both concern the same state.
    const ArrangerLock lock;
    const int track = filter.State().currentTrack;
    if (!IsSharedTrack(track)) return std::nullopt;
    PublishSharedArrangement(filter.State(), track);
    return track;
}

/// True when it is the current track.
bool FetchTrack(CDurnival& filter, int track) {
    const ArrangerLock lock;
    FetchSharedArrangement(filter.State(), track);
    // Compared under the lock of the fetch, so the answer fits the state that was just changed.
    return track == filter.State().currentTrack;
}

}  // namespace

// False sends the message on to the base class in OnMessage. Most messages only say that something
// changed, and the tabs read the new state themselves.
bool CDurnivalPropPage::OnPageMessage(const ui::Message& message) {
    switch (message.id) {
    // These three may come from a filter that has gone since, so the block that they point to is not read.
    case UWM_PLAY_START:
        display_.OnStartTimer();
        break;
    case UWM_PLAY_LOOP:
        display_.OnLoopTimer();
        break;
    case UWM_PLAY_STOP:
        display_.OnStopTimer();
        break;
    case UWM_ARRANGEMENT_CHANGED:
        OnArrangementChanged(message.wParam, message.lParam);
        break;
    case UWM_LIBRARY_CHANGED:
        RefreshLibraryLists();
        display_.ForgetPositions();
        break;
    case UWM_ARP_LIST_CHANGED:
        // Unlike a change of the whole library, this leaves the display's position list as it is.
        RefreshLibraryLists();
        break;
    case UWM_STYLE_GLOBAL_CHANGED:
        arrangement_.RefreshAll();
        styleTracks_.RefreshStyleList();
        styleEvents_.RebuildStyleList();
        display_.ForgetPositions();
        break;
    case UWM_STYLE_CHANGED:
        OnStyleChanged(reinterpret_cast<const StyleDat*>(message.wParam));
        break;
    case UWM_STYLE_EVENTS_CHANGED:
        styleTracks_.RefreshStyleList();
        break;
    case UWM_LIVE_CHORD:
        arrangement_.ShowLiveChord(Tick(message.lParam));
        break;
    case UWM_STATE_LOADED:
        // SetFilter posts this after the arrangement and library messages, so it is handled when
        // those refreshes are done.
        liveInput_.UpdateControls();
        display_.Restart();
        break;
    default:
        return false;
    }
    return true;
}

// A local edit of a shared track is published and broadcast as a remote one. Receivers fetch it
// but do not publish it again, which keeps pages from answering each other endlessly. If track 3
// is edited, a page whose current track is 3 refreshes, while one on track 5 fetches the data and
// stops there.
void CDurnivalPropPage::OnArrangementChanged(WPARAM edit, LPARAM remoteTrack) {
    if (const com::Ptr<CDurnival> filter = filter_) {
        // The track number is tested before it is used, as it comes straight from the message.
        if (edit == ARR_EDIT_REMOTE && IsSharedTrack(remoteTrack) && !FetchTrack(*filter, remoteTrack)) return;
        if (const auto track = edit == ARR_EDIT_LOCAL ? PublishCurrentTrack(*filter) : std::nullopt) {
            // The data must already be published, since the pages that get this will fetch it.
            BroadcastToPages(UWM_ARRANGEMENT_CHANGED, ARR_EDIT_REMOTE, *track, static_cast<PropertyPage*>(this));
        }
        filter->genHidden();
    }
    // Also done without a filter, so that the rows do not go on showing one that was removed.
    arrangement_.RefreshRows();
    display_.ForgetPositions();
}

void CDurnivalPropPage::OnStyleChanged(const StyleDat* style) {
    // Must come first: the tabs below are given the pointer as a style they may use.
    if (!IsLibraryMember(style)) return;
    styleEvents_.StyleChanged(style);
    styleTracks_.StyleChanged(style);
    arpeggioEdit_.StyleChanged(style);
}

void CDurnivalPropPage::RefreshLibraryLists() {
    styleGlobal_.RefreshStyleList();
    styleTracks_.RefreshStyleList();
    styleEvents_.RebuildStyleList();
    arrangement_.RefreshAll();
    arpeggioEdit_.StyleListChanged();
}
