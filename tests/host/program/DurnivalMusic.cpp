#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/equipment/Project.h"
#include "tests/host/Track.h"
#include "tests/host/program/Demo.h"
#include "tests/host/windows/Plugin.h"

/// An intro, a verse, a chorus with an arpeggio and horns, and an ending. The example files stay in `folder`.
void DemonstrateDurnivalMusic(const std::string& folder) {
    using namespace example;
    host::Context context;
    const Tick quarter = context.ticksPerQuarter;
    const Tick bar = 4 * quarter;
    const Tick verse = bar, chorus = 9 * bar, ending = 17 * bar;

    ArpPreset overChords = Sparkle();
    overChords.name = "Chord Tones";
    overChords.notesSource = ArpNotesSource::Arrangement;
    overChords.keyLow = 72;
    overChords.keyHigh = 88;

    Project song;
    song.AddExamples(folder).Add(overChords, "Runs").Style(0, "Pop Band");
    song.Variation(0, kIntro).Chord(0, "C");
    song.Variation(verse, kVerse).Chords(verse, bar, "C Am7 F G C Am7 Dm7 G7").Variation(chorus - bar, kFill);
    song.Variation(chorus, kChorus).Chords(chorus, bar, "F G Em Am Dm7 E7 Am").Variation(ending - bar, kFill);
    song.Chords(ending - bar, bar / 2, "F G7").Variation(ending, kEnding).Chord(ending, "C");
    song.Arpeggio(chorus, overChords.name).Phrase(chorus + 4 * bar, "Horns", 0, PhraseLengthType::Repetitions, 3);

    host::Track track{host::CreateFilter(host::kDurnival), context};
    if (track.Load(song.ToBytes()) != S_OK) throw std::runtime_error{"Durnival does not load the song"};

    // The arpeggio runs for as long as any key is held.
    const host::Events held{MakeNoteEvent(chorus, 0, 60, 90, ending - chorus)};
    SaveMusic(folder + "durnival-song.mid", track.Play(held, ending + 2 * bar, quarter / 4), quarter);
}
