/*
 * Translates between an arrangement and the events of a host's track, in both directions and with
 * the same keys, numbers and words, so that what is written can be read back. Reading accepts
 * texts on any channel, but NRPNs and notes only on the control channel. Notes are gathered first
 * and parsed last, since a chord is known only when all the notes that begin together are at hand.
 * A style that the library lacks is reported by name and does not stop the rest.
 */
#include "Durnival/engine/ControlEvents.h"

#include "Durnival/data/Chords.h"
#include "Durnival/data/StyleLibrary.h"
#include "shared/Text.h"

namespace {

constexpr int kFirstChordKey = 60;  // anything lower is a bass
constexpr int kFirstBassKey = 48;
constexpr int kBassVelocity = 100;
constexpr int kNoteDuration = 100;
constexpr int kFirstVariationNrpn = 100;  // one for each kind of variation
constexpr std::string_view kMuteWord = "DurnivalMute";
constexpr std::string_view kStyleWord = "DurnivalStyleChange";
constexpr std::string_view kEscapedBlank = "%20";

// The first digit is channel 0, so "1011" sets bits 0, 2 and 3 and gives 13. Channels without a
// digit stay cleared, and digits beyond the last channel are ignored.
int ParseMuteMask(std::string_view digits) {
    int mask = 0;
    for (int channel = 0; channel < kChannelCount && channel < std::ssize(digits); ++channel) {
        if (digits[channel] == '1') mask |= 1 << channel;
    }
    return mask;
}

void ParseText(ParsedControlEvents& parsed, std::string_view text, Tick time, int ticksPerQuarter) {
    // Whatever follows a terminator in the buffer is cut off. Without one, find returns npos and
    // the whole text stays.
    text = text.substr(0, text.find('\0'));
    const auto words = SplitWords(text);
    const std::string_view argument = words.size() > 1 ? words[1] : "";
    if (StartsWithIgnoringCase(text, kMuteWord)) {
        parsed.events.push_back(TBandStrg::ForMute(time, ticksPerQuarter, ParseMuteMask(argument)));
    } else if (StartsWithIgnoringCase(text, kStyleWord)) {
        // Only the second word is taken as the argument, so a blank within a name has to travel in
        // escaped form: "Slow%20Waltz" becomes "Slow Waltz" again.
        const std::string name = ReplaceAll(argument, kEscapedBlank, " ");
        StyleDat* style = findStyle(name);
        if (style) parsed.events.push_back(TBandStrg::ForStyle(time, ticksPerQuarter, style));
        if (!style) parsed.missingStyles.push_back(name);
    }
}

void ParseVariation(TBandStrgList& events, const MfxEvent& nrpn, int ticksPerQuarter) {
    const int kind = nrpn.parameter.number - kFirstVariationNrpn;
    // Other NRPNs may share the channel. Number 102 is kind 2; anything below 100 or past the last
    // kind is ignored before it can be cast to a VariationKind.
    if (kind < 0 || kind >= kVariationKindCount) return;
    const int id = VariationId(VariationKind(kind), NumberOf(nrpn.parameter.value));
    events.push_back(TBandStrg::ForVariation(nrpn.time, ticksPerQuarter, id));
}

bool IsChordKey(const MfxEvent& note) {
    return note.note.key >= kFirstChordKey;
}

/// `sounding` are the chord keys that are down, and `struck` all the notes that have just begun.
ChordRecord ChordOf(std::span<const MfxEvent> sounding, std::span<const MfxEvent> struck) {
    // ParseChords has already copied each struck chord key into `sounding`, so if that is empty,
    // all of `struck` is low. `struck` must hold at least one note, which a group of equal times
    // does. Its first note makes the chord, and the others are left to be the bass.
    if (sounding.empty()) {  // a low key has to serve
        sounding = struck.first(1);
        struck = struck.subspan(1);
    }
    std::bitset<kKeyCount> keys;
    std::size_t velocities = 0;
    for (const MfxEvent& note : sounding) {
        keys.set(note.note.key % kKeyCount);
        velocities += note.note.velocity;
    }
    ChordRecord chord = RecogniseChord(keys);
    // The mean over the sounding keys, rounded down: 80 and 101 give 90. The fallback above keeps
    // the divisor from being zero.
    chord.velocity = std::uint8_t(velocities / sounding.size());
    // With several low keys, the last one in the list becomes the bass.
    for (const MfxEvent& note : struck) {
        if (!IsChordKey(note)) chord.bass = std::int8_t(PitchClass(note.note.key));
    }
    return chord;
}

// Makes one chord event for each distinct start time. Chord keys struck earlier join the new ones
// while they are held, so a single key added to a held triad gives a new chord of four notes. Low
// keys are not carried over: a bass counts only for the chord it is struck with.
void ParseChords(TBandStrgList& events, EventVector notes, int ticksPerQuarter) {
    SortEvents(notes, EventOrder::ByTime);
    EventVector sounding;
    for (auto first = notes.begin(); first != notes.end();) {
        const Tick time = first->time;
        const auto last = std::find_if(first, notes.end(), [&](const MfxEvent& note) { return note.time != time; });
        std::erase_if(sounding,
                      [&](const MfxEvent& note) { return std::int64_t{note.time} + note.note.duration < time; });
        std::copy_if(first, last, std::back_inserter(sounding), IsChordKey);
        events.push_back(TBandStrg::ForChord(time, ticksPerQuarter, ChordOf(sounding, {first, last})));
        first = last;
    }
}

void WriteChord(EventList& output, Tick time, const ChordRecord& chord) {
    if (!chord.valid) return;  // its notes would be read back as a chord
    const auto write = [&](int key, int velocity) {
        output.emplace_back(MakeNoteEvent(time, kControlChannel, key, velocity, kNoteDuration));
    };
    for (int interval = 0; interval < kOctave; ++interval) {
        if (IsChordTone(chord.type, interval)) write(kFirstChordKey + chord.root + interval, chord.velocity);
    }
    // The bass lands on keys 48 to 59, just below the chord keys, which is how ChordOf tells it
    // from the chord.
    if (chord.HasBass()) write(kFirstBassKey + chord.bass, kBassVelocity);
}

void WriteEvent(EventList& output, const BufferAccess& buffers, const TBandStrg& event, Tick time) {
    const auto writeText = [&](std::string_view word, const std::string& argument) {
        output.emplace_back(MakeTextEvent(time, std::string{word} + ' ' + argument, buffers));
    };
    if (event.type == ArrangementEventType::Chord) {
        WriteChord(output, time, event.chord);
    } else if (event.type == ArrangementEventType::Variation && IsVariationId(event.variation)) {
        const int number = kFirstVariationNrpn + int(KindOf(event.variation));
        output.emplace_back(MakeNrpnEvent(time, kControlChannel, number, NumberOf(event.variation)));
    } else if (event.type == ArrangementEventType::Mute) {
        std::string digits;
        // Indexing the literal with a bool picks '0' or '1'. Channel 0 comes first, as
        // ParseMuteMask expects.
        for (int channel = 0; channel < kChannelCount; ++channel) digits += "01"[HasChannel(event.muteMask, channel)];
        writeText(kMuteWord, digits);
    } else if (event.type == ArrangementEventType::StyleChange && event.style) {
        writeText(kStyleWord, ReplaceAll(event.style->name, " ", kEscapedBlank));
    }
}

}  // namespace

ParsedControlEvents ParseControlEvents(const EventList& input, const BufferAccess& buffers, int ticksPerQuarter) {
    ParsedControlEvents parsed;
    EventVector notes;
    for (const EventRef& ref : input) {
        const MfxEvent& event = ref.event;
        if (event.type == MfxEventType::Text) {
            ParseText(parsed, buffers.ReadText(event.buffer).value_or(""), event.time, ticksPerQuarter);
        } else if (event.channel == kControlChannel) {
            if (event.type == MfxEventType::NRPN) ParseVariation(parsed.events, event, ticksPerQuarter);
            if (event.IsNote()) notes.push_back(event);
        }
    }
    // Chords are appended after all the other events, so the list as a whole need not be in order
    // of time.
    ParseChords(parsed.events, std::move(notes), ticksPerQuarter);
    return parsed;
}

void WriteControlEvents(EventList& output, const BufferAccess& buffers, const Arrangement& arrangement,
                        std::span<const TimedEvent> events) {
    // The time written is the one in the TimedEvent, not the event's own. The indices must have
    // been taken from the arrangement as it stands now.
    for (const TimedEvent& timed : events) WriteEvent(output, buffers, arrangement.Events()[timed.index], timed.time);
}
