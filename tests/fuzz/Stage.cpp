/*
 * Plays a filter the way a host would, one quarter note to a block, and throws if a call takes too
 * long. PlayStyle builds an arrangement around one style and hands over to PlayAndSave, which
 * takes the filter through its modes, early and late in the song and live, and then loads what it
 * saved. Changes to the filter's state go through Edit, which holds the arranger's lock for as
 * long as the change takes. SetUpHost, PlaySomeBars and PlayLive need no Stage, so they serve
 * other filters as well.
 */
#include "tests/fuzz/Stage.h"

#include <ctime>

#include "Durnival/data/formats/MidiExport.h"
#include "Durnival/data/formats/MidiImport.h"
#include "Durnival/data/formats/StyleFile.h"
#include "shared/Text.h"
#include "tests/standins/StandIns.h"

namespace fuzz {
namespace {

// There are eight entries, so the remainder uses the low three bits of the choice and leaves bit 3
// to kOffline. Another entry would make the two overlap.
constexpr std::array kResolutions{480, 960, 96, 1, 7, 125, 15360, 1'000'003};
constexpr int kOffline = 8;
constexpr int kBars = 4;

/// Of processor time, which a busy machine does not stretch. A block lasts as long at 120 beats a minute.
constexpr double kMostSecondsABlock = 0.5;

// The call must return something with a size, since the message reports how many events came out.
template <class Call>
auto Timed(Call call) {
    const std::clock_t start = std::clock();
    auto output = call();
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    if (seconds > kMostSecondsABlock) {
        throw std::logic_error{Format("Playback stalls: %.1f s for %zu events", seconds, output.size())};
    }
    return output;
}

/// A chord on every other beat, which outlasts the next one's start.
host::Events HostEventsOf(int beat, Tick time, Tick quarter) {
    // Odd beats press the pedal and release it in turn: down on 1, up on 3, down on 5. Even beats
    // switch between major and minor, with key 64 on beat 0 and 63 on beat 2.
    if (beat % 2) return {MakeControlEvent(time, 0, kSustainPedal, beat % 4 == 1 ? 127 : 0)};
    host::Events notes;
    for (const int key : {48, 64 - beat / 2 % 2, 67}) notes.push_back(MakeNoteEvent(time, 0, key, 90, 3 * quarter));
    return notes;
}

// Throws if the reader refuses what the writer made. The callers do not catch that, as it is no
// fault of the input.
std::unique_ptr<StyleDat> SavedAndLoaded(const StyleDat& style, StyleKind kind) {
    auto copy = std::make_unique<StyleDat>(ReadStyle(WriteStyle(style)));
    copy->kind = kind;
    return copy;
}

void ExportAndImport(const StyleDat& style) {
    Bytes file;
    try {
        file = WriteCommandMidi(style);
    } catch (const styledat_error&) {
        return;  // not every style fits into a MIDI file
    }
    // Outside the try block, so that a file which was written but cannot be read is reported.
    ReadMidi(file);
}

}  // namespace

void SetUpHost(host::Context& context, std::uint8_t choice) {
    context.ticksPerQuarter = kResolutions[choice % kResolutions.size()];
    context.offline = choice & kOffline;
}

void PlaySomeBars(host::Track& track, const host::Context& context, Tick start) {
    const Tick quarter = context.ticksPerQuarter;
    // Computed in 64 bits and then clamped, because a late start at a high resolution goes far:
    // 4,000 quarters of 1,000,003 ticks make 4,000,012,000.
    const auto timeOf = [&](int beat) { return ClampTicks(start + std::int64_t{beat} * quarter); };
    const auto play = [&](int beat) {
        const Tick from = timeOf(beat);
        // The end is inclusive. At 480 ticks a quarter the blocks are 0 to 479, 480 to 959 and so
        // on, with no tick played twice.
        const Tick thru = ClampTicks(std::int64_t{from} + quarter - 1);
        Timed([&] { return track.Block(from, thru, HostEventsOf(beat, from, quarter)); });
    };
    Timed([&] { return track.Start(start); });
    for (int beat = 0; beat < 4 * kBars; ++beat) play(beat);
    // After sixteen beats, playback goes back to beat 2, repeats it, and stops where that block
    // ends.
    track.Loop(timeOf(2), timeOf(4 * kBars));
    play(2);
    track.Stop(timeOf(3));
}

void PlayLive(host::Track& track) {
    constexpr int kMsecsAPulse = 250;
    // The clock moves before the workers are polled, so that they find the time already passed.
    const auto pulse = [&] {
        standin::tickCount += kMsecsAPulse;
        standin::PollWorkers();
        Timed([&] { return track.Input(); });
    };
    track.Start();
    // Key 52 makes the chord C major and 51 makes it C minor. A velocity of 0 releases a key.
    for (const std::uint8_t third : {52, 51}) {
        track.Input({{0, kNoteOn, 48, 90}, {0, kNoteOn, third, 90}, {0, kNoteOn, 55, 90}, {0, kControlChange, 1, 9}});
        pulse();
        pulse();
        track.Input({{0, kNoteOn, 48, 0}, {0, kNoteOn, third, 0}, {0, kNoteOn, 55, 0}});
    }
    track.Stop();
    pulse();
}

Stage::Stage(std::uint8_t choice) : choice_(choice) {}

// Runs while track_ is being initialized, so choice_ and context_ must stay declared before it.
host::Context& Stage::SetUpContext() {
    SetUpHost(context_, choice_);
    return context_;
}

void Stage::PlayAndSave() {
    // The first pass keeps the mode that was loaded, before the edits below replace it.
    PlaySomeBars(track_, context_, 0);
    Edit([](FilterState& state) {
        state.mode = FilterMode::Generate;
        state.live.realtime = false;
    });
    PlaySomeBars(track_, context_, LateStart());
    Edit([](FilterState& state) { state.live.realtime = true; });
    PlayLive(track_);

    Edit([](FilterState& state) { state.mode = FilterMode::WriteControlEvents; });
    // One block spans the whole song. Its output becomes the input of the next block, so the
    // filter must be able to read the control events it wrote.
    const host::Events controls = Timed([&] { return track_.Block(0, kLastTick); });
    Edit([](FilterState& state) { state.mode = FilterMode::ReadControlEvents; });
    Timed([&] { return track_.Block(0, kLastTick, controls); });

    host::Require(track_.Load(track_.Save()), "Load");
}

/// Just before the arrangement's last event, but no earlier than bar 1,000.
Tick Stage::LateStart() {
    const ArrangerLock lock;
    const TBandStrgList& events = filter_->State().Current().Events();
    const std::int64_t quarter = context_.ticksPerQuarter;
    const Tick last = events.empty() ? 0 : events.back().GetTimeAt(context_.ticksPerQuarter);
    // At 480 ticks a quarter the least is 1,920,000. An arrangement that ends at 2,000,000 starts
    // at 1,999,520, and an empty one at the least.
    return ClampTicks(std::max(last - quarter, 4000 * quarter));
}

ArpPreset Stage::ChosenPreset() const {
    constexpr std::array kTempoFactors{100.0, 1000.0, 1.0, 75.0};
    // The top two bits set the timing and the next two the note source. 0xF6 gives timing 3, so a
    // factor of 75 and sync mode 2, with source 3.
    const int timing = choice_ >> 6;
    return {.name = "Chosen",
            .tempoFactor = kTempoFactors[timing],
            .keyLow = 48,
            .keyHigh = 84,
            .syncMode = ArpSyncMode((timing + 2) % 3),
            .quantize = QuantizeIndex(timing),
            .notesSource = ArpNotesSource(choice_ >> 4 & 3)};
}

void Stage::PlayStyle(StyleDat loaded) {
    ExportAndImport(loaded);
    Edit([&](FilterState& state) {
        auto preset = std::make_unique<ArpPreset>(ChosenPreset());
        // The pointer is kept because the preset is moved away before the phrase is inserted. Both
        // copies must be made before `loaded` itself is moved.
        StyleDat* phrase = preset->phraseStyle = addStyle(SavedAndLoaded(loaded, StyleKind::Phrase));
        preset->pattern = addStyle(SavedAndLoaded(loaded, StyleKind::Arpeggio));
        loaded.kind = StyleKind::Style;
        const auto& tracks = addStyle(std::make_unique<StyleDat>(std::move(loaded)))->tracks;
        // Spreads the four bars over the tracks from first to last: ten tracks give 0, 3, 6 and 9.
        // The check for none keeps the size from wrapping below zero.
        const auto variationOf = [&](int bar) {
            return tracks.empty() ? 0 : tracks[bar * (tracks.size() - 1) / (kBars - 1)]->variation;
        };
        preset->patternVariation = variationOf(0);

        // In quarters: a bar for each of four variations, and chords of many kinds that cut into the notes.
        Arrangement& song = state.Current();
        song.Insert(TBandStrg::ForArpeggio(0, 1, addArpeggioPreset(std::move(preset))));
        song.Insert(TBandStrg::ForPhrase(1, 1, phrase, variationOf(1), PhraseLengthType::Repetitions, 2));
        for (int bar = 0; bar < kBars; ++bar) song.Insert(TBandStrg::ForVariation(4 * bar, 1, variationOf(bar)));
        // Chords fall on beats 0, 3, 6, 9, 12 and 15, across the bar lines. Odd beats have a bass
        // of their own, and the chord on 9 is not valid.
        for (int beat = 0; beat < 4 * kBars; beat += 3) {
            const ChordRecord chord{.root = std::uint8_t(beat * 7 % 11),
                                    .type = std::uint8_t(beat * 8 % kChordTypeCount),
                                    .bass = std::int8_t(beat % 2 ? 4 : ChordRecord::kNoBass),
                                    .valid = beat != 9};
            song.Insert(TBandStrg::ForChord(beat, 1, chord));
        }
    });
    PlayAndSave();
}

}  // namespace fuzz
