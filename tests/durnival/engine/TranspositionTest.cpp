/*
 * Tests how a note of a pattern, written on C, is moved to the key it has in a chord. The first
 * test is a table: each row builds a note, a chord and a track, lets TransposeNote change the note
 * in place and compares the key. The second goes through all chord types and roots for the guitar,
 * where the note's channel picks the string.
 */
#include "Durnival/engine/Transposition.h"

#include <gtest/gtest.h>

#include <set>

#include "Durnival/data/GuitarVoicings.h"
#include "tests/durnival/equipment/Project.h"

namespace {

using enum TrackMode;

TEST(Transposition, MovesAKeyToTheChordByTheTracksMode) {
    const struct {
        StyleTrack track;
        const char* chord;
        int key;
        int expected;
        int channel = 0;
    } cases[]{
        {{.noteHigh = 40, .mode = Drum}, "F", 60, 60},
        {{.mode = RootTranspose}, "F", 60, 65},
        {{.mode = RootTranspose}, "G", 60, 55},  // at the wrap
        {{.mode = Transpose}, "Cm7", 64, 63},
        {{.mode = Transpose}, "Cm7", 67, 67},
        {{.mode = Transpose}, "Cm7/b5", 67, 66},
        {{.mode = Transpose}, "F", 70, 77},
        {{.mode = Melodic}, "Dm", 64, 65},
        {{.mode = Melodic}, "C6", 71, 72},   // the seventh goes to the nearest chord tone
        {{.mode = Harmonic}, "C6", 71, 69},  // or to the one that stands in for it
        {{.sourceKey = 2, .mode = Melodic}, "C", 62, 60},
        {{.sourceKey = 9, .mode = Melodic}, "C", 57, 60},
        {{.mode = BassMelodic, .averageKey = 38}, "C/G", 36, 43},
        {{.mode = BassHarmonic, .averageKey = 37}, "C/G", 36, 31},
        {{.mode = BassMelodic, .averageKey = 0}, "C/B", 36, 11},
        {{.mode = BassHarmonic}, "C6", 47, 45},
        {{.noteLow = 48, .noteHigh = 59, .mode = RootTranspose}, "C", 75, 51},
        {{.noteLow = 48, .noteHigh = 59, .mode = RootTranspose}, "C", 30, 54},
        {{.noteLow = 125, .mode = RootTranspose}, "C", 60, 120},
        {{.mode = RootTranspose}, "G", 2, 9},
        {{.mode = Guitar}, "C", 0, 48, 1},  // the open grip: third fret of the A string
        {{.mode = Guitar}, "F", 0, 57, 3},  // the E grip at the first fret
        {{.mode = Guitar}, "C", 24, 48, 6},
        {{.mode = Guitar}, "C", 96, 84, 6},
        {{.mode = Guitar}, "F", 72, 53, 7},
        {{.mode = Guitar}, "F", 36, 65, 8},
        {{.mode = Guitar}, "F", 20, 20, 9},
        {{.mode = Guitar}, "Cj7/b5", 0, 54, 3},  // has no grip: that of Cj7, with the fifth lowered
        {{.mode = Guitar}, "Cj7/b9", 0, 49, 2},  // likewise from Cj7/9
    };
    for (const auto& row : cases) {
        ChordRecord chord = ChordNamed(row.chord);
        // In guitar mode the keys come from the voicing, so it is looked up before the note is
        // moved.
        chord.voicing = FindGuitarVoicing(chord.root, chord.type, 0);
        MfxEvent note = MakeNoteEvent(0, row.channel, row.key, 100, 1);
        TransposeNote(note, chord, row.track);
        EXPECT_EQ(note.note.key, row.expected) << "row " << &row - cases;
    }
}

TEST(Transposition, TheStringsOfAGuitarSoundEveryChordEvenBeforeItHasAVoicing) {
    for (std::uint8_t type = 0; type < kChordTypeCount; ++type) {
        for (std::uint8_t root = 0; root < 12; ++root) {
            std::set<int> keys;
            for (int string = 0; string < kGuitarStringCount; ++string) {
                MfxEvent note = MakeNoteEvent(0, string, 60, 100, 1);
                TransposeNote(note, {.root = root, .type = type}, {.mode = Guitar});
                // The set holds equal keys once, so a fallback with the same key on all strings
                // would leave one entry.
                keys.insert(+note.note.key);
            }
            EXPECT_GE(keys.size(), 5u) << kChordTypeWords[type] << " on " << int(root);
        }
    }
}

}  // namespace
