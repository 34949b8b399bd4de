/*
 * Translates between the text commands of a style in MIDI form and the fields of a style and its
 * tracks. ReadCommand looks for the first table entry whose keyword begins the text, splits the
 * text into words and passes both targets to that entry's reader, which writes to them directly
 * and may leave a complaint. StyleCommands and TrackCommands produce the same commands from the
 * fields. Channels and pattern numbers count from 1 in the text and from 0 in memory, but the
 * numbers of `variationname` count from 0 in both.
 */
#include "Durnival/data/formats/CommandText.h"

#include <algorithm>

#include "Durnival/data/ChordTypes.h"
#include "platform/Prompts.h"
#include "shared/DebugLog.h"
#include "shared/NoteNames.h"
#include "shared/Text.h"
#include "shared/ValueTypeDesc.h"

namespace {

// In the order of their enums.
constexpr std::array kModeWords{"drum",          "nt",          "transpose",    "melodic",    "harmonic", "guitar",
                                "roottranspose", "bassmelodic", "bassharmonic", "arpeggiator"};
constexpr std::array kNoteOffWords{"cut", "ignore", "trigger"};

constexpr int kPatternNumberCount = 65536;  ///< of a phrase style or arpeggio pattern
constexpr std::uint8_t kDefaultWrap = 7;
constexpr char kEscapedBlank[] = "%20";

// The index found doubles as the enum's value or the pitch class. Since 0 is a valid result,
// callers must test the optional itself.
std::optional<int> FindWord(std::span<const char* const> words, std::string_view word) {
    const auto found = std::ranges::find_if(words, [&](const char* own) { return EqualsIgnoringCase(own, word); });
    return found != words.end() ? std::optional{int(found - words.begin())} : std::nullopt;
}

// Sharp and flat spellings lead to the same pitch class, because both tables are indexed by it.
std::optional<int> FindPitch(std::string_view word) {
    const std::optional<int> sharp = FindWord(NoteNameTable.sharp, word);
    return sharp ? sharp : FindWord(NoteNameTable.flat, word);
}

std::optional<int> FindSingleChordType(std::string_view word) {
    return EqualsIgnoringCase(word, kChordTypeWords[0]) ? 0 : FindChordType(word);
}

/// A line being applied. Its values count from 1, behind the keyword.
struct Line {
    // A missing word reads as empty, so a reader may ask for any index.
    std::string Word(std::size_t index) const { return std::string{index < words.size() ? words[index] : ""}; }
    std::string Name(std::size_t index) const { return ReplaceAll(Word(index), kEscapedBlank, " "); }
    bool Has(std::size_t index) const { return index < words.size(); }

    // A number out of range is clamped, not refused: `channel 20` selects channel 16. Only text
    // that is no number gives nothing.
    std::optional<int> Number(std::size_t index, int low, int high) const {
        const std::optional<int> number = ParseInt(Word(index));
        return number ? std::optional{std::clamp(*number, low, high)} : std::nullopt;
    }

    StyleDat& style;
    StyleTrack& track;
    std::vector<std::string_view> words;
    std::optional<std::string> complaint;
};

void ReadMode(Line& line) {
    // An unknown word selects Transpose, not the Melodic that a new track starts with. This
    // includes the "unknown" that TrackCommands writes for a stored value outside the enum.
    line.track.mode = TrackMode(FindWord(kModeWords, line.Word(1)).value_or(int(TrackMode::Transpose)));
}

void ReadNoteOff(Line& line) {
    line.track.noteOffMode = NoteOffMode(FindWord(kNoteOffWords, line.Word(1)).value_or(int(NoteOffMode::Trigger)));
}

void ReadStyleName(Line& line) {
    if (line.Has(1)) line.style.name = line.Name(1);
}

void ReadChannelName(Line& line) {
    const int number = ParseInt(line.Word(1)).value_or(0);
    // The map's key is the channel from 0. A line without a name, or with a number outside 1 to
    // 16, changes nothing.
    if (number >= 1 && number <= kChannelCount && line.Has(2)) line.style.channelNames[number - 1] = line.Name(2);
}

void ReadVariationName(Line& line) {
    // The kind may be a word or a number: `fill 2` and `1 2` both give id 1 x 256 + 2 = 258. A
    // kind that is neither counts as 0.
    std::optional<int> kind = FindWord(kVariationKindNames, line.Word(1));
    if (!kind) kind = ParseInt(line.Word(1));
    const std::optional<int> number = ParseInt(line.Word(2));
    if (!number || !line.Has(3)) return;
    const std::int64_t id = std::int64_t{kind.value_or(0)} * kVariationsPerKind + *number;
    // The limit is that of plain pattern numbers, since phrase styles and arpeggio patterns use
    // kind 0 with numbers beyond 255.
    if (id >= 0 && id < kPatternNumberCount) line.style.variationNames[int(id)] = line.Name(3);
}

void ReadChannel(Line& line) {
    if (const auto number = line.Number(1, 1, kChannelCount)) line.track.channel = *number - 1;
}

// `fill 3` becomes id 256 + 2 = 258. With the larger count, `phrase 300` becomes 299 instead of
// being clamped to 256.
template <VariationKind kKind, int kCount = kVariationsPerKind>
void ReadVariation(Line& line) {
    if (const auto number = line.Number(1, 1, kCount)) line.track.variation = VariationId(kKind, *number - 1);
}

void ReadSourceChord(Line& line) {
    const std::optional<int> type = FindSingleChordType(line.Word(1));
    if (!type) line.complaint = Format("Error: Unknown SourceChord '%s'", line.Word(1).c_str());
    // An unknown chord keeps the track's present one, whereas an unknown key in ReadSourceKey
    // resets the key to 0.
    line.track.sourceChord = type.value_or(line.track.sourceChord);
}

void ReadSourceKey(Line& line) {
    const std::optional<int> pitch = FindPitch(line.Word(1));
    if (!pitch) line.complaint = Format("Error: Unknown Key '%s'", line.Word(1).c_str());
    line.track.sourceKey = pitch.value_or(0);
}

void ReadWrap(Line& line) {
    const bool none = EqualsIgnoringCase(line.Word(1), "none");
    // No root reaches the value for "none", so no chord is played an octave lower. An unknown
    // pitch falls back to the default.
    line.track.wrap = none ? StyleTrack::kNoWrap : FindPitch(line.Word(1)).value_or(kDefaultWrap);
}

// Group keywords are tried first, so a word that names both a group and a single type means the
// group.
std::optional<ChordTypeMask> FindChordTypes(std::string_view word) {
    for (const ChordGroup& group : kChordGroups) {
        if (EqualsIgnoringCase(word, group.keyword)) return group.types;
    }
    const std::optional<int> type = FindSingleChordType(word);
    return type ? std::optional{ChordTypeBit(*type)} : std::nullopt;
}

void ReadChordPlay(Line& line) {
    ChordTypeMask& mask = line.track.chordPlayMask;
    const std::string word = line.Word(1);
    DEBUG_LOG("CP0 -%s-    -%s-   %x %x", line.Word(0).c_str(), word.c_str(), unsigned(mask), unsigned(mask >> 32));
    // The first chordplay line turns the unset -1 into an empty mask, and this and later lines add
    // their types to it. Without this step the types would be merged into a mask with all bits set
    // and would restrict nothing.
    mask = std::max<ChordTypeMask>(mask, 0);
    DEBUG_LOG("CP1: %s %s   %x %x", line.Word(0).c_str(), word.c_str(), unsigned(mask), unsigned(mask >> 32));
    const std::optional<ChordTypeMask> types = FindChordTypes(word);
    if (!types) line.complaint = Format("Error: Unknown chordplay '%s'", word.c_str());
    mask |= types.value_or(0);
    DEBUG_LOG("CP2: %x %x", unsigned(mask), unsigned(mask >> 32));
}

// Accepts the limits in either order, so the lower bound never exceeds the upper.
void SetRange(std::uint8_t& low, std::uint8_t& high, int first, int second) {
    low = std::min(first, second);
    high = std::max(first, second);
}

void ReadNoteLimit(Line& line) {
    if (!line.Has(2)) return;
    SetRange(line.track.noteLow, line.track.noteHigh, ParseNoteName(line.Word(1)), ParseNoteName(line.Word(2)));
}

void ReadVelocity(Line& line) {
    const std::optional<int> first = line.Number(1, 0, 127);
    const std::optional<int> second = line.Number(2, 0, 127);
    // Both numbers are needed, or the range stays as it was. `velocity 200 20` is clamped to 127
    // and 20 and gives 20 to 127.
    if (first && second) SetRange(line.track.velocityMin, line.track.velocityMax, *first, *second);
}

// The field is a template argument, so one reader serves both tolerances while still fitting the
// plain function pointer in Command.
template <Tick StyleTrack::*kTolerance>
void ReadTolerance(Line& line) {
    if (const auto ticks = line.Number(1, 0, kLastTick)) line.track.*kTolerance = *ticks;
}

// Keywords are matched as prefixes in table order, so `channelname` must stand before `channel`.
// The blank at the end of `variation ` keeps it from catching `variationname`, which comes later.
struct Command {
    std::string_view keyword;
    void (*read)(Line&);
};

/// The first keyword that a line begins with decides.
constexpr std::array kCommands{
    Command{"mode", ReadMode},
    Command{"channelname", ReadChannelName},
    Command{"stylename", ReadStyleName},
    Command{"channel", ReadChannel},
    Command{"SourceChord", ReadSourceChord},
    Command{"SourceKey", ReadSourceKey},
    Command{"variation ", ReadVariation<VariationKind::Variation>},
    Command{"fill ", ReadVariation<VariationKind::Fill>},
    Command{"intro ", ReadVariation<VariationKind::Intro>},
    Command{"ending ", ReadVariation<VariationKind::Ending>},
    Command{"phrase ", ReadVariation<VariationKind::Variation, kPatternNumberCount>},
    Command{"arpeggio ", ReadVariation<VariationKind::Variation, kPatternNumberCount>},
    Command{"wrap", ReadWrap},
    Command{"variationname", ReadVariationName},
    Command{"chordplay", ReadChordPlay},
    Command{"noteoff", ReadNoteOff},
    Command{"notelimit", ReadNoteLimit},
    Command{"starttol", ReadTolerance<&StyleTrack::startTolerance>},
    Command{"stoptol", ReadTolerance<&StyleTrack::stopTolerance>},
    Command{"velocity", ReadVelocity},
};

// Words are split at blanks, so a name must be written as one word; Line::Name turns it back.
std::string Escaped(const std::string& name) {
    return ReplaceAll(name, " ", kEscapedBlank);
}

// Takes a plain index because a stored enum value may lie outside its list.
const char* WordOf(std::span<const char* const> words, int index) {
    return index >= 0 && index < std::ssize(words) ? words[index] : "unknown";
}

// The reverse of ReadVariation: id 258 gives `fill 3` in a style, and id 299 gives `phrase 300` in
// a phrase style. The sum is made in 64 bits so that adding 1 cannot overflow.
std::string VariationCommand(int id, StyleKind kind) {
    if (kind == StyleKind::Style) return Format("%s %d", ToLower(KindName(id)).c_str(), NumberOf(id) + 1);
    return (kind == StyleKind::Phrase ? "phrase " : "arpeggio ") + std::to_string(std::int64_t{id} + 1);
}

}  // namespace

// A complaint does not undo the line: the reader has already stored its fallback value.
std::optional<std::string> ReadCommand(StyleDat& style, std::string_view text, StyleTrack& track) {
    text = text.substr(0, text.find('\0'));  // a host's buffer may hold the terminator
    DEBUG_LOG("Command Read: %s", std::string{text}.c_str());
    for (const Command& command : kCommands) {
        if (!StartsWithIgnoringCase(text, command.keyword)) continue;
        // The words are views into `text`, so the line must not outlive this call.
        Line line{style, track, SplitWords(text)};
        command.read(line);
        return line.complaint;
    }
    // Text that matches no keyword is kept with the track and is no error. A bare `variation`
    // without a blank behind it ends up here too.
    track.extraCommands.emplace_back(text);
    return std::nullopt;
}

// Kept apart from ReadCommand, which only returns its complaint, so that reading itself opens no
// dialog.
void ShowCommandError(const std::string& complaint) {
    platform::ShowMessage(complaint, "Midi Style Import Error", platform::Icon::Warning);
}

std::vector<std::string> StyleCommands(const StyleDat& style) {
    std::vector<std::string> lines;
    if (!style.name.empty()) lines.push_back("stylename " + Escaped(style.name));
    for (const auto& [channel, name] : style.channelNames) {
        // Leaves out what ReadChannelName would ignore on the way back.
        if (name.empty() || channel < 0 || channel >= kChannelCount) continue;
        lines.push_back(Format("channelname %d %s", channel + 1, Escaped(name).c_str()));
    }
    for (const auto& [id, name] : style.variationNames) {
        if (name.empty()) continue;
        // Id 258 is written as `1 2` for a style but as `0 258` for the other kinds, and
        // ReadVariationName computes 258 from both.
        const int kind = style.kind == StyleKind::Style ? id / kVariationsPerKind : 0;
        lines.push_back(Format("variationname %d %d %s", kind, id - kind * kVariationsPerKind, Escaped(name).c_str()));
    }
    return lines;
}

std::vector<std::string> TrackCommands(const StyleTrack& track, StyleKind kind) {
    std::vector<std::string> lines{
        Format("channel %d", track.channel + 1),
        Format("wrap %s", track.wrap >= StyleTrack::kNoWrap ? "none" : PitchName(track.wrap)),
        Format("velocity %d %d", track.velocityMin, track.velocityMax),
        Format("notelimit %s %s", KeyName(track.noteLow).c_str(), KeyName(track.noteHigh).c_str()),
        Format("starttol %d", track.startTolerance),
        Format("stoptol %d", track.stopTolerance),
        Format("SourceChord %s", WordOf(kChordTypeWords, track.sourceChord)),
        Format("SourceKey %s", PitchName(track.sourceKey)),
        Format("noteoff %s", WordOf(kNoteOffWords, int(track.noteOffMode))),
    };
    // Types that form a group are written under its keyword, the others one by one. ReadChordPlay
    // merges the lines again, so their order does not matter.
    const GroupedChordTypes chords = GroupChordTypes(track.chordPlayMask);
    for (const ChordGroup& group : chords.groups) lines.push_back(Format("chordplay %s", group.keyword));
    for (const int type : chords.types) lines.push_back(Format("chordplay %s", kChordTypeWords[type]));
    lines.push_back(Format("mode %s", WordOf(kModeWords, int(track.mode))));
    lines.push_back(VariationCommand(track.variation, kind));
    return lines;
}
