// A filter's state as a test builds it for `Load`, or reads it back from `Save`. It touches no library, so it serves
// as well with the real DLL, whose libraries are out of a test's reach.
//
//     Project project;
//     project.AddExamples(scratch.Path()).Style(0, "Pop Band").Chords(0, 1920, "C Am7 F G/B");
//     track.Load(project.ToBytes());
//     EXPECT_THAT(Project{track.Save()}.Lines(), ElementsAre("0 Style Pop Band", "0 Chord C", ...));
#pragma once

#include "Durnival/data/stored/StateRecord.h"
#include "shared/MemoryStream.h"

/// "C", "F#m7", "G7/b9", "G/B", "NC". Throws when there is no such chord.
ChordRecord ChordNamed(std::string_view name);

/// One of `Project::Lines`.
std::string LineOf(const StoredEvent& stored);

/// Writes the style to `folder` + its name + the extension of its kind, and returns that path.
std::string WriteStyleInto(const std::string& folder, const StyleDat& style);

class Project {
public:
    /// The state of a new filter.
    Project();
    /// Throws when bytes are missing or left over.
    explicit Project(Bytes saved);

    Bytes ToBytes() const;

    /// Writes the member's file into `folder`, which ends with a backslash, and lists it.
    Project& Add(const std::string& folder, const StyleDat& member);
    /// The pattern and the phrase style are named, and must have been added.
    Project& Add(const ArpPreset& preset, const std::string& pattern, const std::string& phraseStyle = {});
    /// All four of Examples.h.
    Project& AddExamples(const std::string& folder);

    /// Makes one of the 32 tracks the current one.
    Project& OnTrack(int track);

    // Each appends to the current track.
    Project& Chord(Tick time, std::string_view name);
    /// One for each word of `names`, `step` ticks apart.
    Project& Chords(Tick time, Tick step, std::string_view names);
    Project& Variation(Tick time, int id);
    Project& Mute(Tick time, int playingChannels);
    Project& Style(Tick time, const std::string& name);
    Project& Arpeggio(Tick time, const std::string& preset);
    Project& Phrase(Tick time, const std::string& name, int variation, PhraseLengthType lengthType, int length);

    /// Of the current track, unless another is named.
    const StoredArrangement& Events(std::optional<int> track = {}) const;

    /// The events in words: "0 Chord Cm7 / G", "0 Variation 256", "0 Mute FFFE", "0 Style Pop Band",
    /// "0 Arpeggio Sparkle", "0 Phrase Horns 1 for 960" (or "x 2", or "thru 3840").
    std::vector<std::string> Lines(std::optional<int> track = {}) const;

    StoredState state;
    int resolution = 480;  ///< of the events that are appended; the test host's own

private:
    Project& Append(const TBandStrg& event, const std::string& member = {});
};
