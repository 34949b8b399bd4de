// A style's tracks as the rows of the list on the tab "Edit - Track Data".
#pragma once

#include <optional>
#include <span>

#include "Durnival/data/StyleDat.h"

/// By `TrackMode` and `NoteOffMode`, as far as the editor offers them.
inline constexpr std::array kTrackModeNames{
    "Drum", "NT", "Transpose", "Melodic", "Harmonic", "Guitar", "Root Transpose", "Bass Melodic", "Bass Harmonic"};
inline constexpr std::array kNoteOffModeNames{"Cut", "Ignore", "Trigger"};
inline constexpr char kNoWrapText[] = "no wrap";

/// "unknown" for a mode that the editor does not offer.
std::string ModeName(TrackMode mode);
/// "Cj7"
std::string SourceChordName(const StyleTrack& track);
/// Whole groups first: "All7 AllMin major 6 ".
std::string ChordPlayText(ChordTypeMask mask);

struct TrackColumn {
    enum Alignment { kLeft, kRight, kCentre };

    const char* title;
    Alignment alignment;
    int width;          ///< in pixels
    bool forArpeggios;  ///< otherwise an arpeggio pattern shows "n.a."
    std::string (*text)(const StyleDat& style, const StyleTrack& track);
};

inline constexpr int kNumberColumn = 0;
inline constexpr int kNameColumn = 1;
inline constexpr int kTrackColumnCount = 14;
extern const std::array<TrackColumn, kTrackColumnCount> kTrackColumns;

/// A copy of what is shown, so that it needs no lock and may outlive its track.
struct TrackRow {
    TrackId track{};
    std::array<std::string, kTrackColumnCount> cells;
};

/// In the order of the tracks. [lock held]
std::vector<TrackRow> RowsOf(const StyleDat& style);

/// Whether `text` occurs in the row's name, with its case. It never begins at the second byte of a character.
bool NameMatches(const TrackRow& row, std::string_view text, bool (*isLeadByte)(unsigned char));

/// The order in which the clicks on the columns' titles have left the rows.
class TrackListSortContext {
public:
    /// A second click on a column turns the order round.
    void Click(int column);

    /// Negative when row `a` comes first. The first column compares as numbers, the others as texts.
    int CompareRows(std::span<const TrackRow> rows, int a, int b) const;

private:
    std::optional<int> column_;
    bool ascending_ = true;
};
