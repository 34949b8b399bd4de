/*
 * Shows the tracks of one style in a list and passes the window's messages on to the list and the
 * buttons. A refresh or a choice of style ends in ShowCurrentStyle, which fills the list and marks
 * the same tracks again, or clears the tab if there is no style, and then enables the controls
 * that fit. Rows are copied out under ArrangerLock and given to the list after its release. Marks
 * are carried as track ids, which stay valid when rows move.
 */
#include "Durnival/ui/tabs/StyleTracksTab.h"

#include <commctrl.h>

#include "Durnival/ui/tabs/StyleTracksTabIds.h"
#include "shared/DebugLog.h"

namespace {

constexpr int kControlsForEveryKind[]{
    IDC_TRACKS_DELETE, IDC_TRACKS_REPLACE,  IDC_TRACKS_APPEND,           IDC_TRACKS_NEW,           IDC_TRACKS_LIST,
    IDC_TRACKS_NAME,   IDC_TRACKS_SET_NAME, IDC_TRACKS_VARIATION_NUMBER, IDC_TRACKS_SET_VARIATION, IDC_TRACKS_MATCH,
    IDC_TRACKS_MARK,   IDC_TRACKS_UNMARK,   IDC_TRACKS_MARK_ALL,         IDC_TRACKS_MARK_NONE,
};

// Disabled for an arpeggio, and when there is no style. The kind of variation is listed here but
// its number and Set button are in the table above, so for an arpeggio just the number can be
// entered.
constexpr int kControlsNotForArpeggios[]{
    IDC_TRACKS_CHANNEL,
    IDC_TRACKS_SET_CHANNEL,
    IDC_TRACKS_MODE,
    IDC_TRACKS_SET_MODE,
    IDC_TRACKS_VARIATION_KIND,
    IDC_TRACKS_WRAP,
    IDC_TRACKS_SET_WRAP,
    IDC_TRACKS_VELOCITY_1,
    IDC_TRACKS_VELOCITY_2,
    IDC_TRACKS_SET_VELOCITY,
    IDC_TRACKS_KEY_1,
    IDC_TRACKS_KEY_2,
    IDC_TRACKS_SET_KEYS,
    IDC_TRACKS_START_TOLERANCE,
    IDC_TRACKS_SET_START_TOLERANCE,
    IDC_TRACKS_STOP_TOLERANCE,
    IDC_TRACKS_SET_STOP_TOLERANCE,
    IDC_TRACKS_SOURCE_KEY,
    IDC_TRACKS_SOURCE_CHORD,
    IDC_TRACKS_SET_SOURCE,
    IDC_TRACKS_NOTE_OFF,
    IDC_TRACKS_SET_NOTE_OFF,
    IDC_TRACKS_CHORDS,
    IDC_TRACKS_SET_CHORDS,
    IDC_TRACKS_CHORDS_NONE,
    IDC_TRACKS_CHORDS_ALL,
    IDC_TRACKS_CHORDS_FROM_LIST,
    IDC_TRACKS_CHORDS_7,
    IDC_TRACKS_CHORDS_MAJOR,
    IDC_TRACKS_CHORDS_MAJOR_7,
    IDC_TRACKS_CHORDS_MINOR,
    IDC_TRACKS_CHORDS_MINOR_7,
};

}  // namespace

CStyletracks::CStyletracks(EditorPage& page) : EditorTab(IDD_STYLE_TRACKS, page) {}

void CStyletracks::OnInitDialog() {
    list_.Attach(Item(IDC_TRACKS_LIST).Handle());
    fields_.Attach();
    EnableControls();
    // Registered last, when the list and the fields are already attached.
    dropTarget_->RegisterPage(window_, UWM_DROP_TRACKS);
}

void CStyletracks::OnCommand(int id, int code) {
    if (id == IDC_TRACKS_STYLE && code == CBN_SELENDOK) OnSelectStyle();
    if (code == BN_CLICKED) OnButton(id);
}

// Both the control and the code are checked before the cast, because the header is part of an
// NMLISTVIEW only for such notifications of the list.
ui::Answer CStyletracks::OnNotify(NMHDR& header) {
    if (header.idFrom != IDC_TRACKS_LIST || header.code != LVN_COLUMNCLICK) return {};
    const int column = reinterpret_cast<NMLISTVIEW&>(header).iSubItem;
    DEBUG_LOG("OnColumnclickStyeedlist: subitem=%d", column);
    list_.SortByColumn(column);
    return 0;
}

ui::Answer CStyletracks::OnMessage(const ui::Message& message) {
    if (message.id != UWM_DROP_TRACKS) return {};
    OnDropTracks();
    return 0;
}

void CStyletracks::RefreshStyleList() {
    styles_.Refill(Combo(IDC_TRACKS_STYLE));
    ShowCurrentStyle();
}

// A change to a style that is not shown here needs no work.
void CStyletracks::StyleChanged(const StyleDat* style) {
    if (style == styles_.Current()) FillTrackList(Fill::kRebuild);
}

void CStyletracks::OnSelectStyle() {
    const StyleDat* previous = styles_.Current();
    styles_.TakeSelection(Combo(IDC_TRACKS_STYLE));
    if (!styles_.Current()) return RefreshStyleList();  // another page has deleted it
    // Without this, ShowCurrentStyle would collect the marks of the former style and look for
    // those tracks in the new one. Choosing the same style again keeps its marks.
    if (styles_.Current() != previous) list_.Rebuild({});
    ShowCurrentStyle();
}

void CStyletracks::ShowCurrentStyle() {
    if (const std::optional<StyleKind> kind = CurrentKind()) {
        // The marks are read before the list is rebuilt, as they belong to the rows about to be
        // replaced.
        const std::vector<TrackId> marked = getMarkedStyleTracks();
        FillTrackList(Fill::kRebuild);
        list_.MarkRows(marked);
        fields_.FitVariationNumber(*kind);
    } else {
        ClearFields();
    }
    EnableControls();
}

// With no style the rows stay empty, which empties the list. The inner block ends the lock before
// the list control is touched.
void CStyletracks::FillTrackList(Fill fill) {
    std::vector<TrackRow> rows;
    {
        const ArrangerLock lock;
        if (const StyleDat* style = styles_.Current()) rows = RowsOf(*style);
    }
    fill == Fill::kRebuild ? list_.Rebuild(std::move(rows)) : list_.Update(std::move(rows));
}

// No style disables both tables, an arpeggio leaves the first one enabled, and the other kinds
// enable both.
void CStyletracks::EnableControls() const {
    const std::optional<StyleKind> kind = CurrentKind();
    for (const int id : kControlsForEveryKind) Item(id).Enable(kind.has_value());
    for (const int id : kControlsNotForArpeggios) Item(id).Enable(kind && kind != StyleKind::Arpeggio);
}

// The box with the styles is left alone, so that another one can be chosen.
void CStyletracks::ClearFields() {
    list_.Rebuild({});
    Item(IDC_TRACKS_MATCH).SetText("");
    fields_.Clear();
}

// Returns a copy, so callers can use the kind without holding the lock.
std::optional<StyleKind> CStyletracks::CurrentKind() const {
    const ArrangerLock lock;
    const StyleDat* style = styles_.Current();
    return style ? std::optional{style->kind} : std::nullopt;
}

// Ids come straight from the list and are not checked against the style, so a track deleted
// meanwhile may be among them.
std::vector<TrackId> CStyletracks::getMarkedStyleTracks() const {
    // Serves the log line below and nothing else; -1 stands for a track that is no longer found.
    const auto variationOf = [&](TrackId id) {
        const ArrangerLock lock;
        const StyleDat* style = styles_.Current();
        const StyleTrack* track = style ? style->FindTrack(id) : nullptr;
        return track ? track->variation : -1;
    };
    std::vector<TrackId> marked;
    for (const auto [row, track] : list_.Marks()) {
        DEBUG_LOG("getMarkedStyleTracks: n=%d\xB4  var=%d", row, variationOf(track));
        marked.push_back(track);
    }
    return marked;
}
