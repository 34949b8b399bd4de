/*
 * Turns the channel and key of a pattern note into a command with its parameter, or into a
 * readable name. Both public functions find the run that holds the key and take the parameter from
 * the key's place in it, so the name and the command can't drift apart. Another run of a known
 * type and series needs only a row in the table.
 */
#include "Durnival/data/ArpCommands.h"

#include <algorithm>
#include <array>

#include "shared/Text.h"

namespace {

/// How the keys of a run differ, in parameter and name.
enum class Series { Single, Forward, Backward, Strings, Ordinals };

/// Neighbouring keys of one channel that stand for one type of command.
struct CommandRun {
    int channel;
    int firstKey;
    int count;
    ArpCommandType type;
    Series series;
    const char* name;
};

using enum ArpCommandType;

constexpr std::array ArpCommandTable{
    CommandRun{0, 1, 1, Repeat, Series::Single, "Repeat last note"},
    CommandRun{0, 2, 1, Random, Series::Single, "Random"},
    CommandRun{0, 3, 1, PlayNotes, Series::Single, "Play notes"},
    CommandRun{0, 12, 12, Up, Series::Forward, "Up"},
    CommandRun{0, 24, 12, Up, Series::Backward, "Up"},
    CommandRun{0, 36, 12, Down, Series::Forward, "Down"},
    CommandRun{0, 48, 12, Down, Series::Backward, "Down"},
    CommandRun{0, 60, 12, UpDown, Series::Forward, "Up/Down"},
    CommandRun{0, 72, 12, UpDown, Series::Backward, "Up/Down"},
    CommandRun{0, 84, 12, DownUp, Series::Forward, "Down/Up"},
    CommandRun{0, 96, 12, DownUp, Series::Backward, "Down/Up"},
    CommandRun{1, 0, 6, Guitar, Series::Strings, "Guitar"},
    CommandRun{1, 6, 6, GuitarShapeE, Series::Strings, "Guitar (Chord E)"},
    CommandRun{1, 12, 6, GuitarShapeA, Series::Strings, "Guitar (Chord A)"},
    CommandRun{1, 18, 6, GuitarShapeC, Series::Strings, "Guitar (Chord C)"},
    CommandRun{1, 24, 1, GuitarBass, Series::Single, "Guitar Bass"},
    CommandRun{2, 0, 64, NthNote, Series::Ordinals, "Note"},
    CommandRun{2, 64, 64, NthReverseNote, Series::Ordinals, "Reverse Note"},
};

// The first match wins, so the runs of one channel must not overlap. Gaps between them, such as
// keys 4 to 11 of channel 0, give null.
const CommandRun* FindRun(int channel, int key) {
    const auto run = std::ranges::find_if(ArpCommandTable, [&](const CommandRun& candidate) {
        return candidate.channel == channel && key >= candidate.firstKey && key < candidate.firstKey + candidate.count;
    });
    return run != ArpCommandTable.end() ? &*run : nullptr;
}

int ParameterOf(const CommandRun& run, int key) {
    const int index = key - run.firstKey;
    // Key 14 in the run from 12 gives +3, and key 26 in the run from 24 gives -3; neither
    // direction yields 0. A single key gives 0.
    return run.series == Series::Forward ? index + 1 : run.series == Series::Backward ? -index - 1 : index;
}

}  // namespace

ArpCommand ArpCommandOf(int channel, int key) {
    const CommandRun* run = FindRun(channel, key);
    return run ? ArpCommand{run->type, ParameterOf(*run, key)} : ArpCommand{};
}

std::string ArpCommandName(int channel, int key) {
    constexpr std::array kOrdinalEndings{"st", "nd", "rd", "th"};

    const CommandRun* run = FindRun(channel, key);
    if (!run) return channel == 0 ? "undefined" : "";
    const int parameter = ParameterOf(*run, key);
    switch (run->series) {
    case Series::Forward:
    case Series::Backward:
        // The sign is printed for both directions, because it is all that tells "Up +3" from "Up
        // -3".
        return Format("%s %+d", run->name, parameter);
    case Series::Strings:
        // The string runs hold six keys each, which keeps the index within the six letters.
        return Format("%s %c", run->name, "EADgbe"[parameter]);
    case Series::Ordinals:
        return Format("%d%s %s", parameter + 1, kOrdinalEndings[std::min(parameter, 3)], run->name);
    case Series::Single:
        break;
    }
    return run->name;
}
