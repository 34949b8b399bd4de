/*
 * Shows the events of one track in a grid and turns the window's messages into calls of the
 * editing methods. A refresh or a new choice runs down one chain: style list, track list, then
 * ShowTrack, which fills the sheet from the track and the grid from the sheet. The chosen track is
 * kept as an id and looked up anew by CurrentTrack, so a deleted one is found missing.
 * CurrentTrack takes ArrangerLock even when its caller holds it, so the lock must allow nesting on
 * one thread.
 */
#include "Durnival/ui/tabs/StyleEventsTab.h"

#include "Durnival/ui/controls/GridCells.h"
#include "Durnival/ui/tabs/StyleEventsTabIds.h"
#include "shared/Text.h"

namespace {

/// By `EventColumn`.
constexpr ui::GridColumn kColumns[]{
    {"Nr.", 40, ui::Alignment::kCenter},
    {"Time", 100, ui::Alignment::kCenter},
    {"Chan", 50, ui::Alignment::kCenter},
    {"Type", 100},
    {"Data 1", 100},
    {"Data 2", 95},
    {"Data 3", 95},
};

// The cells follow the order of kColumns. Time and channel are dereferenced unchecked, so
// EventField must give a value for both whatever the event's type; the data columns may lack one.
ui::GridRow CellsOf(const EventSheet& sheet, int row) {
    const MfxEvent& event = sheet.EventAt(row);
    const auto field = [&](EventColumn column) { return EventField(event, column, sheet.Notation()); };
    ui::GridRow cells{
        ReadOnlyCell(std::to_string(row + 1)).Centered(),
        NumberCell(*field(EventColumn::Time)).Centered(),
        NumberCell(*field(EventColumn::Channel)).Centered(),
        ListCell({kEventTypeNames.begin(), kEventTypeNames.end()}, int(event.type)),
    };
    for (const EventColumn column : {EventColumn::Data1, EventColumn::Data2, EventColumn::Data3}) {
        const std::optional<ValueTypeDesc> value = field(column);
        // A missing value joins the cell on its left to the empty one added next, so the row keeps
        // its seven cells. If just Data 3 is missing, the cell of Data 2 is marked; if all three
        // are, so is the cell of the type.
        cells.back().joined = !value;
        cells.push_back(value ? NumberCell(*value) : ReadOnlyCell());
    }
    return cells;
}

}  // namespace

CStyleEvents::CStyleEvents(EditorPage& page) : EditorTab(IDD_STYLE_EVENTS, page) {}

void CStyleEvents::OnInitDialog() {
    // The grid gets its cells through this callback, so the keys given to Refill must match what
    // sheet_ holds at that moment.
    grid_.Attach(Item(IDC_EVENTS_GRID).Handle(), kColumns, [this](int row) { return CellsOf(sheet_, row); });
    dropTarget_->RegisterPage(Handle(), UWM_DROP_EVENTS);
}

void CStyleEvents::OnCommand(int id, int code) {
    if (id == IDC_EVENTS_STYLE && ui::ComboBox::IsChoice(code)) SelectStyle();
    if (id == IDC_EVENTS_TRACK && ui::ComboBox::IsChoice(code)) SelectTrack();
    if (code != BN_CLICKED) return;
    if (id == IDC_EVENTS_NEW) NewEvent();
    if (id == IDC_EVENTS_COPY) CopyEvents();
    if (id == IDC_EVENTS_COPY_TRACK) CopyTrack();
    if (id == IDC_EVENTS_DELETE) {
        DeleteEvents();
        // The Delete key arrives through OnNotify instead, and leaves the focus cell as it is.
        grid_.SetFocusCell({});
    }
}

// The control is checked before the code, and the cast is made for the one code that comes with a
// GridEdit.
ui::Answer CStyleEvents::OnNotify(NMHDR& header) {
    if (header.idFrom != IDC_EVENTS_GRID) return {};
    if (header.code == ui::kGridEditEnded) OnCellEdited(static_cast<ui::GridEdit&>(header));
    if (header.code == ui::kGridInsert) InsertEvents();
    if (header.code == ui::kGridDelete) DeleteEvents();
    return {};
}

ui::Answer CStyleEvents::OnMessage(const ui::Message& message) {
    if (message.id != UWM_DROP_EVENTS) return {};
    OnDrop();
    return 0;
}

void CStyleEvents::RebuildStyleList() {
    styles_.Refill(Combo(IDC_EVENTS_STYLE));
    RebuildTrackList();
}

void CStyleEvents::StyleChanged(const StyleDat* style) {
    if (style == styles_.Current()) RebuildTrackList();
}

void CStyleEvents::SelectStyle() {
    styles_.TakeSelection(Combo(IDC_EVENTS_STYLE));
    RebuildTrackList();
}

void CStyleEvents::SelectTrack() {
    const int entry = Combo(IDC_EVENTS_TRACK).Selection();
    // No selection, or an entry beyond the list, gives an empty id.
    track_ = entry >= 0 && entry < std::ssize(listedTracks_) ? listedTracks_[entry] : TrackId{};
    ShowTrack();
}

// The ids and the entries are collected in the same pass, so the position of an entry in the box
// is also its index in listedTracks_, on which SelectTrack relies. The box is filled from copied
// texts, after the lock is released.
void CStyleEvents::RebuildTrackList() {
    std::vector<std::string> entries;
    int selection = -1;
    listedTracks_.clear();
    if (const ArrangerLock lock; const StyleDat* style = styles_.Current()) {
        for (const auto& track : style->tracks) {
            listedTracks_.push_back(track->id);
            // The id is already in the list, so its size counts from 1: a nameless third track
            // reads "3 - (No name stored)".
            entries.push_back(Format("%d - %s", int(listedTracks_.size()),
                                     track->name.empty() ? "(No name stored)" : track->name.c_str()));
        }
        selection = style->IndexOf(CurrentTrack());
    }
    const ui::ComboBox tracks = Combo(IDC_EVENTS_TRACK);
    tracks.Fill(entries);
    tracks.WidenList();
    tracks.Select(selection);
    ShowTrack();
}

void CStyleEvents::ShowTrack() {
    if (!Handle()) return;
    // This has to come before Show, which replaces the track that the sheet reports.
    if (track_ != sheet_.Track()) grid_.Refill({});  // focus and scroll position belong to the former track
    if (const ArrangerLock lock; const StyleTrack* track = CurrentTrack()) {
        sheet_.Show(*styles_.Current(), *track);
    } else {
        track_ = {};
        sheet_.Clear();
    }
    grid_.Refill(sheet_.AllKeys());
}

// The lock taken here covers the lookup alone. A caller that merely tests for null needs none of
// its own; one that uses the track does.
StyleTrack* CStyleEvents::CurrentTrack() const {
    const ArrangerLock lock;
    const StyleDat* style = styles_.Current();
    return style ? style->FindTrack(track_) : nullptr;
}
