/*
 * Builds a filter's stored state step by step and turns it into bytes and back. The building calls
 * return the project itself, so they chain, and the ones that add events end in Append, which
 * works on the current track. Events refer to styles, presets and phrases by name. Reading goes
 * the other way: Events picks a track, and LineOf puts one of its events into words.
 */
#include "tests/durnival/equipment/Project.h"

#include "Durnival/data/Chords.h"
#include "Durnival/data/StyleLibrary.h"
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/data/stored/LibraryKinds.h"
#include "shared/NoteNames.h"
#include "shared/Text.h"
#include "tests/durnival/equipment/Examples.h"

namespace {

// Takes its constness from the state, so one lookup serves both Events, which reads, and Append,
// which writes. Shared tracks are numbered after the local ones, hence the subtraction. It throws
// when no track is named and the state has no current one.
template <class State>
auto& TrackOf(State& state, std::optional<int> named) {
    const int track = named ? *named : state.currentTrack.value();
    return IsSharedTrack(track) ? state.sharedTracks.at(track - kLocalTrackCount).events : state.localTracks.at(track);
}

FileReference Listed(const std::vector<FileReference>& files, const std::string& name) {
    if (name.empty()) return {};
    // A name that is not listed gives the index files.size(), at which at() throws, so a misspelt
    // name ends the test instead of storing an empty reference.
    return files.at(std::ranges::find(files, name, &FileReference::name) - files.begin());
}

std::string Describe(const StoredEvent& stored) {
    // Indexed by the number of the phrase's length type, so the order here must be that of the
    // enum.
    constexpr std::array kLengthWords{"for", "x", "thru"};
    const TBandStrg& event = stored.event;
    switch (event.type) {
    case ArrangementEventType::Chord:
        return "Chord " + ChordName(event.chord);
    case ArrangementEventType::Variation:
        return Format("Variation %d", event.variation);
    case ArrangementEventType::Mute:
        return Format("Mute %04X", event.muteMask);
    case ArrangementEventType::StyleChange:
        return "Style " + stored.member;
    case ArrangementEventType::Arpeggiator:
        return "Arpeggio " + stored.member;
    default:
        return Format("Phrase %s %d %s %d", stored.member.c_str(), event.phraseVariation,
                      kLengthWords[int(event.phraseType)], event.phraseLength);
    }
}

}  // namespace

std::string LineOf(const StoredEvent& stored) {
    return std::to_string(stored.event.GetTime()) + ' ' + Describe(stored);
}

ChordRecord ChordNamed(std::string_view name) {
    if (name == "NC") return kNoChord;
    ChordRecord chord;
    // Only a slash before a pitch name marks a bass: "G/B" leaves "G", while "G7/b9" ends in no
    // such suffix and stays whole for the search of the types.
    for (int bass = 0; bass < kOctave; ++bass) {
        const std::string suffix = std::string{"/"} + PitchName(bass);
        if (!name.ends_with(suffix)) continue;
        chord.bass = bass;
        name.remove_suffix(suffix.size());
    }
    // The record's own fields do the counting, so at a match it already holds the root and the
    // type.
    for (chord.root = 0; chord.root < kOctave; ++chord.root) {
        for (chord.type = 0; chord.type < kChordTypeCount; ++chord.type) {
            if (name == std::string{PitchName(chord.root)} + ChordTypeName(chord.type)) return chord;
        }
    }
    throw std::invalid_argument{"No such chord: " + std::string{name}};
}

std::string WriteStyleInto(const std::string& folder, const StyleDat& style) {
    std::string path = folder + style.name + LibraryKindOf(style.kind).extension;
    SaveOrThrow(path, WriteStyle(style), "Cannot create the style file");
    return path;
}

Project::Project()
    : state{.currentTrack = 0,
            .localTracks = std::vector<StoredArrangement>(kLocalTrackCount),
            .sharedTracks = std::vector(kSharedTrackCount, StoredState::SharedTrack{StyleLibrary::kShareChords}),
            .live = LiveOptions{}} {}

Project::Project(Bytes saved) {
    MemoryStream stream{std::move(saved)};
    try {
        state = ReadState(StreamRef{&stream});
    } catch (const Failure& failure) {
        // Turned into a standard exception, so that the text can show up in the test's report.
        throw std::runtime_error{failure.text};
    }
    // A state that reads well may still have bytes behind it, which would mean that writer and
    // reader disagree.
    if (!ReadToEnd(stream).empty()) throw std::runtime_error{"Bytes after the end of the state"};
}

Bytes Project::ToBytes() const {
    MemoryStream stream;
    WriteState(StreamRef{&stream}, state);
    return stream.Contents();
}

Project& Project::Add(const std::string& folder, const StyleDat& member) {
    auto& files = member.kind == StyleKind::Style    ? state.styles
                  : member.kind == StyleKind::Phrase ? state.phrases
                                                     : state.arpeggios;
    files.push_back({WriteStyleInto(folder, member), member.name});
    return *this;
}

Project& Project::Add(const ArpPreset& preset, const std::string& pattern, const std::string& phraseStyle) {
    state.presets.push_back({preset, Listed(state.arpeggios, pattern), Listed(state.phrases, phraseStyle)});
    return *this;
}

Project& Project::AddExamples(const std::string& folder) {
    using namespace example;
    // Sparkle comes last, since it looks up Runs among the arpeggios already listed.
    return Add(folder, Band()).Add(folder, Horns()).Add(folder, Runs()).Add(Sparkle(), "Runs");
}

Project& Project::OnTrack(int track) {
    state.currentTrack = track;
    return *this;
}

Project& Project::Chord(Tick time, std::string_view name) {
    return Append(TBandStrg::ForChord(time, resolution, ChordNamed(name)));
}

Project& Project::Chords(Tick time, Tick step, std::string_view names) {
    // Hands over the old time while stepping it: from 0 by 1920, three names land at 0, 1920 and
    // 3840.
    for (const std::string_view name : SplitWords(names)) Chord(std::exchange(time, time + step), name);
    return *this;
}

Project& Project::Variation(Tick time, int id) {
    return Append(TBandStrg::ForVariation(time, resolution, id));
}

Project& Project::Mute(Tick time, int playingChannels) {
    return Append(TBandStrg::ForMute(time, resolution, playingChannels));
}

Project& Project::Style(Tick time, const std::string& name) {
    // The event's pointer stays null; the name stored beside it says which style is meant.
    return Append(TBandStrg::ForStyle(time, resolution, nullptr), name);
}

Project& Project::Arpeggio(Tick time, const std::string& preset) {
    return Append(TBandStrg::ForArpeggio(time, resolution, nullptr), preset);
}

Project& Project::Phrase(Tick time, const std::string& name, int variation, PhraseLengthType lengthType, int length) {
    return Append(TBandStrg::ForPhrase(time, resolution, nullptr, variation, lengthType, length), name);
}

const StoredArrangement& Project::Events(std::optional<int> track) const {
    return TrackOf(state, track);
}

std::vector<std::string> Project::Lines(std::optional<int> track) const {
    std::vector<std::string> lines;
    for (const StoredEvent& stored : Events(track)) lines.push_back(LineOf(stored));
    return lines;
}

Project& Project::Append(const TBandStrg& event, const std::string& member) {
    // Goes to the end whatever its time, so the calls decide the order within the track.
    TrackOf(state, {}).push_back({event, member});
    return *this;
}
