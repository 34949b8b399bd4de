// A copy of one track's events for a grid to show, and the edits that are made through it. Other pages change the
// track without a word, so an edit names its events by their keys, and passes over those that are no longer there.
#pragma once

#include "Durnival/data/StyleDat.h"
#include "Durnival/ui/editing/EventFields.h"
#include "platform/RowKey.h"

class EventSheet {
public:
    /// Ascending by row. A key stays with its event through every edit made here, and is never given to another.
    using Keys = std::vector<ui::RowKey>;

    // What was copied last. [no lock needed]
    TrackId Track() const { return track_; }
    const EventNotation& Notation() const { return notation_; }
    const MfxEvent& EventAt(int row) const { return rows_.at(row).event; }
    Keys AllKeys() const;
    Keys KeysOf(const std::vector<int>& rows) const;
    void Clear();

    /// Copies the track as it is now. [this and all that follow: lock held]
    void Show(const StyleDat& style, const StyleTrack& track);

    // Each marks the style as modified, unless it returns false.
    bool SetField(StyleDat& style, StyleTrack& track, ui::RowKey key, EventColumn column, int value);
    /// Behind the events of the same time. A pattern that would end before the event grows.
    void Add(StyleDat& style, StyleTrack& track, const MfxEvent& event);
    /// Likewise, from the last to the first, each `offset` ticks later.
    void Copy(StyleDat& style, StyleTrack& track, const Keys& keys, std::int64_t offset);
    void Erase(StyleDat& style, StyleTrack& track, const Keys& keys);

private:
    struct Row {
        ui::RowKey key;
        MfxEvent event;

        Tick Time() const { return event.time; }
    };

    void Insert(StyleDat& style, StyleTrack& track, const EventVector& events);
    void WriteBack(StyleTrack& track);

    TrackId track_{};
    EventNotation notation_;
    std::vector<Row> rows_;
    ui::RowKey lastKey_ = 0;
};
