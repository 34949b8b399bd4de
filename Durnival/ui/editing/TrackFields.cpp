/*
 * Writes one field from the editor's inputs into the marked tracks, and expands the placeholders
 * in track names. SetTrackField takes the arranger lock, lets HasChoices refuse a list without a
 * selection, and only then opens the edit, in which Write changes one track after another. Names
 * and relative variations are worked out from each track's own data, so the same inputs can give
 * different results. FirstMarkedChordPlay goes the other way and reads a mask back out of the
 * style.
 */
#include "Durnival/ui/editing/TrackFields.h"

#include <algorithm>

#include "Durnival/ui/editing/GmPatchNames.h"
#include "Durnival/ui/editing/NamePattern.h"
#include "Durnival/ui/editing/TrackRows.h"

namespace {

// Lies outside the patch table, so PatchName turns it into "(unknown patch)", while "%p" prints it
// as -1.
constexpr int kNoProgram = -1;

// The first patch event in list order decides; later program changes in the same track do not
// count.
int FirstProgramOf(const StyleTrack& track) {
    const auto patch =
        std::ranges::find_if(track.events, [](auto& event) { return event.type == MfxEventType::Patch; });
    return patch != track.events.end() ? patch->patch.program : kNoProgram;
}

const char* PatchName(int program) {
    return program >= 0 && program < std::ssize(GmPatchNameTable) ? GmPatchNameTable[program] : "(unknown patch)";
}

// A style needs a kind for its variation, whereas the other kinds of style number theirs without
// one. The fields under default come from a text, numbers or a mask, which have no unselected
// state.
bool HasChoices(TrackField field, const TrackInputs& inputs, StyleKind kind) {
    switch (field) {
    case TrackField::Mode:
        return inputs.mode >= 0;
    case TrackField::Variation:
        return inputs.variationKind >= 0 || kind != StyleKind::Style;
    case TrackField::Wrap:
        return inputs.wrap >= 0;
    case TrackField::SourceChord:
        return inputs.sourceKey >= 0 && inputs.sourceChord >= 0;
    case TrackField::NoteOff:
        return inputs.noteOffMode >= 0;
    default:
        return true;
    }
}

// The stored variation counts from 0, the input from 1. In a style the number is clamped, so that
// it cannot run over into the ids of the next kind.
int NewVariation(int old, const TrackInputs& inputs, StyleKind kind) {
    const int number = inputs.variationNumber - 1;
    if (kind != StyleKind::Style) return number;

    const auto withinKind = [](int any) { return std::clamp(any, 0, kVariationsPerKind - 1); };
    if (inputs.variationKind == TrackInputs::kRelativeChange) {
        // Subtracting its number from the old id leaves the start of the track's own kind. With an
        // own number of 3 and an input of 2, `number` is 1 and the result is that start plus 4.
        return old - NumberOf(old) + withinKind(NumberOf(old) + number);
    }
    // An input of 0 makes `number` -1: the kind changes, but each track keeps its own number.
    return VariationId(VariationKind(inputs.variationKind), number < 0 ? NumberOf(old) : withinKind(number));
}

void Write(StyleTrack& track, TrackField field, const TrackInputs& inputs, const StyleDat& style,
           const std::vector<DrumGroupEntry>& drumGroups) {
    switch (field) {
    case TrackField::Name:
        // The old name is still in place while the pattern expands, so "%s" can build on it: "%s
        // 2" makes "Bass 2" of "Bass".
        track.name = ExpandTrackName(inputs.namePattern, style, track, drumGroups);
        break;
    case TrackField::Channel:
        track.channel = inputs.channel - 1;
        break;
    case TrackField::Mode:
        track.mode = TrackMode(inputs.mode);
        break;
    case TrackField::Variation:
        track.variation = NewVariation(track.variation, inputs, style.kind);
        break;
    case TrackField::Wrap:
        track.wrap = inputs.wrap;
        break;
    case TrackField::Velocity:
        // Sorts the pair, so that 100 and 20 are stored as minimum 20 and maximum 100.
        std::tie(track.velocityMin, track.velocityMax) = std::minmax(inputs.velocities.first, inputs.velocities.second);
        break;
    case TrackField::NoteRange:
        std::tie(track.noteLow, track.noteHigh) = std::minmax(inputs.keys.first, inputs.keys.second);
        break;
    case TrackField::StartTolerance:
        track.startTolerance = inputs.startTolerance;
        break;
    case TrackField::StopTolerance:
        track.stopTolerance = inputs.stopTolerance;
        break;
    case TrackField::SourceChord:
        track.sourceKey = inputs.sourceKey;
        track.sourceChord = inputs.sourceChord;
        break;
    case TrackField::NoteOff:
        track.noteOffMode = NoteOffMode(inputs.noteOffMode);
        break;
    case TrackField::ChordPlay:
        track.chordPlayMask = inputs.chordPlay;
        break;
    }
}

}  // namespace

bool SetTrackField(const TrackSelection& selection, TrackField field, const TrackInputs& inputs,
                   const std::vector<DrumGroupEntry>& drumGroups) {
    const ArrangerLock lock;
    // The style is tested before its kind is read, and the lock above spans this test and the
    // edit.
    if (!selection.style.Get() || !HasChoices(field, inputs, selection.style.Get()->kind)) return false;
    return selection.Edit([&](StyleDat& style) {
        for (const TrackId id : selection.marked) {
            // Marks are ids, not pointers, so one whose track is no longer found is skipped.
            if (StyleTrack* track = style.FindTrack(id)) Write(*track, field, inputs, style, drumGroups);
        }
        // Runs once, after all marked tracks have their new variation.
        if (field == TrackField::Variation) style.UpdateTrackLengths(TrackLengths::Recompute);
    });
}

std::optional<ChordTypeMask> FirstMarkedChordPlay(const TrackSelection& selection) {
    const ArrangerLock lock;
    const StyleDat* style = selection.style.Get();
    const StyleTrack* track = style && !selection.marked.empty() ? style->FindTrack(selection.marked.front()) : nullptr;
    return track ? std::optional{track->chordPlayMask} : std::nullopt;
}

std::string ExpandTrackName(const std::string& pattern, const StyleDat& style, const StyleTrack& track,
                            const std::vector<DrumGroupEntry>& drumGroups) {
    const bool isStyle = style.kind == StyleKind::Style;
    const bool isPhrase = style.kind == StyleKind::Phrase;
    const bool isDrums = track.mode == TrackMode::Drum;
    // Held in 64 bits, so that adding 1 below cannot overflow even for the largest variation
    // number.
    const std::int64_t number = isStyle ? NumberOf(track.variation) : track.variation;
    const int program = FirstProgramOf(track);
    // Rows with a third value depend on the kind of style or on the track being a drum track. "%l"
    // counts whole bars by integer division: 5000 ticks at 1920 to the bar give 2.
    return ExpandPattern(pattern, {
                                      {"%s", track.name},
                                      {"%v", isStyle ? KindName(track.variation) : "Pattern", !isPhrase},
                                      {"%n", std::to_string(number + 1), !isPhrase},
                                      {"%c", std::to_string(track.channel + 1)},
                                      {"%M", ModeName(track.mode), isStyle},
                                      {"%S", SourceChordName(track), isStyle},
                                      {"%l", std::to_string(track.length / style.BarLength())},
                                      {"%p", std::to_string(program)},
                                      {"%P", isDrums ? "Drums" : PatchName(program)},
                                      {"%D", PlayedDrumGroups(track, drumGroups), isDrums},
                                  });
}
