/*
 * Moves arrangements between live events, which point at their styles, presets and phrase styles,
 * and records that hold names instead. Saving goes from `CaptureArrangement` to
 * `WriteArrangement`. Loading goes from `ReadArrangement`, which checks values, to
 * `BindArrangement`, which looks the names up. Events whose name leads nowhere collect in a list
 * for `ReportDroppedEvents`.
 */
#include "Durnival/data/stored/ArrangementRecord.h"

#include <optional>

#include "Durnival/data/StyleLibrary.h"
#include "platform/Prompts.h"
#include "shared/NoteNames.h"
#include "shared/Text.h"

namespace {

using enum ArrangementEventType;

void WriteChord(StreamRef stream, const ChordRecord& chord) {
    wC(stream, chord.bass);
    wC(stream, chord.root);
    wB(stream, chord.valid);
    wC(stream, chord.type);
    wC(stream, chord.velocity);
}

ChordRecord ReadChord(StreamRef stream) {
    ChordRecord chord;
    chord.bass = UpToOr<std::int8_t>(rC(stream), kOctave - 1, ChordRecord::kNoBass);
    chord.root = rC(stream);
    chord.valid = rB(stream);
    chord.type = rC(stream);
    chord.velocity = CheckedDataByte(rC(stream));
    // The check waits until all five fields are read, so that the stream stands behind the chord
    // whatever it holds. A root or type that is too high gives up the whole chord, not just the
    // field.
    return chord.root < kOctave && chord.type < kChordTypeCount ? chord : kNoChord;
}

// Time, resolution and type come first; what follows depends on the type, and `ReadEvent` has to
// take it in the same order.
void WriteEvent(StreamRef stream, const StoredEvent& stored) {
    const TBandStrg& event = stored.event;
    wL(stream, event.GetTime());
    wI(stream, event.GetResolution());
    wAny(stream, int(event.type));
    switch (event.type) {
    case Chord:
        return WriteChord(stream, event.chord);
    case Variation:
        return wI(stream, event.variation);
    case Mute:
        return wI(stream, event.muteMask);
    case StyleChange:
    case Arpeggiator:
        return wS(stream, stored.member);
    case Phrase:
        wS(stream, stored.member);
        wI(stream, event.phraseVariation);
        wBYTE(stream, std::uint8_t(event.phraseType));
        return wLONG(stream, event.phraseLength);
    }
}

void ReadPhraseFields(StreamRef stream, TBandStrg& event) {
    event.phraseVariation = rI(stream);
    const auto lengthType = PhraseLengthType(rBYTE(stream));
    const int length = rLONG(stream);
    // Tested only after all three fields are read, so that the next event is still found.
    if (lengthType > PhraseLengthType::Thru) return;  // in an unknown unit, the phrase is empty
    event.phraseType = lengthType;
    event.phraseLength = length;
}

std::optional<StoredEvent> ReadEvent(StreamRef stream, int version) {
    // Braces make the three reads run from left to right; as arguments in parentheses they could
    // run in another order and mix up the fields.
    StoredEvent stored{TBandStrg{rL(stream), rI(stream), ArrangementEventType(rAny(stream))}};
    TBandStrg& event = stored.event;
    if (event.type < Chord || event.type > (version == kOldRecordVersion ? StyleChange : Phrase)) return std::nullopt;

    if (event.type == Chord) event.chord = ReadChord(stream);
    if (event.type == Variation) event.variation = rI(stream);
    if (event.type == Mute) event.muteMask = rI(stream);
    // Relies on the order of the enum: the types with a member are the last ones, from
    // `StyleChange` to `Phrase`.
    if (event.type >= StyleChange) stored.member = rS(stream, "rS");
    if (event.type == Phrase) ReadPhraseFields(stream, event);
    return stored;
}

bool HasFile(const StyleDat* style) {
    return style && !style->filePath.empty();
}

/// Empty for a type without a member; nothing for an event that is not to be stored.
std::optional<std::string> StoredMemberName(const TBandStrg& event) {
    if (event.IsHidden()) return std::nullopt;
    switch (event.type) {
    case StyleChange:
        return HasFile(event.style) ? std::optional{event.style->name} : std::nullopt;
    case Arpeggiator:
        return event.arpPreset && HasFile(event.arpPreset->pattern) ? std::optional{event.arpPreset->name}
                                                                    : std::nullopt;
    case Phrase:
        // Unlike a style change, a phrase is stored even when its style has no file, and one that
        // points at nothing gets an empty name.
        return event.phrase ? event.phrase->name : "";
    default:
        return "";
    }
}

// The assignment is also the test: an empty lookup result makes this false, and types without a
// member pass.
bool Bind(TBandStrg& event, const std::string& member) {
    switch (event.type) {
    case StyleChange:
        return (event.style = findStyle(member));
    case Arpeggiator:
        return (event.arpPreset = findArpPreset(member));
    case Phrase:
        return (event.phrase = findPhraseStyle(member));
    default:
        return true;
    }
}

struct DroppedTexts {
    ArrangementEventType type;
    const char* member;
    const char* event;
    const char* caption;
};

// Needs an entry for each type that `Bind` can refuse, because `ReportDroppedEvents` uses what it
// finds here without a test.
constexpr std::array kDroppedTexts{
    DroppedTexts{StyleChange, "style", "Style Change", "Error loading arrangement"},
    DroppedTexts{Arpeggiator, "arpeggio preset", "Arpeggio", "Error loading Arrangement"},
    DroppedTexts{Phrase, "phrase style", "Phrase", "Error loading Arrangement"},
};

}  // namespace

void WriteArrangement(StreamRef stream, const StoredArrangement& stored) {
    WriteList(stream, stored, [&](const StoredEvent& event) { WriteEvent(stream, event); });
}

StoredArrangement ReadArrangement(StreamRef stream, int version) {
    StoredArrangement stored;
    // Counts the records in the stream, not the events kept, so one that is passed over uses up a
    // turn too. Zero or less gives an empty arrangement.
    for (int left = rI(stream); left > 0; --left) {
        if (auto event = ReadEvent(stream, version)) stored.push_back(std::move(*event));
    }
    return stored;
}

StoredArrangement CaptureArrangement(const Arrangement& arrangement, int hostResolution) {
    StoredArrangement stored;
    stored.reserve(arrangement.Events().size());
    for (TBandStrg event : arrangement.Events()) {
        std::optional<std::string> member = StoredMemberName(event);
        if (!member) continue;
        // Assigning through the base class replaces time and resolution, and leaves the type and
        // its values alone.
        if (event.GetResolution() < 1) static_cast<OmbrixGUIEventBase&>(event) = {event.GetTime(), hostResolution};
        // Comes after the name has been taken. The record then holds no pointer that could outlive
        // its target.
        event.style = event.phrase = nullptr;
        event.arpPreset = nullptr;
        stored.push_back({event, std::move(*member)});
    }
    return stored;
}

Arrangement BindArrangement(const StoredArrangement& stored, StoredArrangement& dropped) {
    TBandStrgList events;
    events.reserve(stored.size());
    for (const StoredEvent& entry : stored) {
        if (TBandStrg event = entry.event; Bind(event, entry.member)) {
            events.push_back(event);
        } else {
            // The entry goes in unchanged, since the failed `Bind` has touched only the copy.
            dropped.push_back(entry);
        }
    }
    return Arrangement{std::move(events)};
}

void ReportDroppedEvents(const StoredArrangement& dropped) {
    for (const StoredEvent& entry : dropped) {
        const DroppedTexts& texts = *std::ranges::find(kDroppedTexts, entry.event.type, &DroppedTexts::type);
        platform::ShowMessage(
            Format("Missing %s in memory: '%s'\n\nThe corresponding '%s' is removed from the Arrangement.",
                   texts.member, entry.member.c_str(), texts.event),
            texts.caption, platform::Icon::Error);
    }
}
