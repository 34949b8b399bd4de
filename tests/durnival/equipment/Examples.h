// Music of our own for tests and the demonstration. All of it is in 4/4 at 960 ticks a quarter, for General MIDI.
#pragma once

#include "Durnival/data/ArpPreset.h"
#include "Durnival/data/StyleDat.h"

namespace example {

inline constexpr int kBassChannel = 1;
inline constexpr int kPianoChannel = 2;
inline constexpr int kGuitarChannel = 3;
inline constexpr int kBrassChannel = 4;
inline constexpr int kArpeggioChannel = 5;
inline constexpr int kDrumChannel = 9;

/// The band's variations, of a bar each.
inline constexpr int kIntro = VariationId(VariationKind::Intro, 0);
inline constexpr int kVerse = VariationId(VariationKind::Variation, 0);
inline constexpr int kChorus = VariationId(VariationKind::Variation, 1);
inline constexpr int kFill = VariationId(VariationKind::Fill, 0);
inline constexpr int kEnding = VariationId(VariationKind::Ending, 0);

/// The style "Pop Band": in every variation a track each of "Drums", "Bass", "Piano" and "Guitar", in this order.
StyleDat Band();

/// "Big Band for a Long Evening in the Grand Hotel Ballroom": eight verses, eight fills and three intros and endings,
/// each with "Drums", "Bass", "Piano", "Guitar" and "Brass", and long names for all of them. For looking at the editor.
StyleDat BigBand();

/// The phrase style "Horns": variation 0 is a "Riff" and 1 a "Swell", of a bar each.
StyleDat Horns();

/// The arpeggio pattern "Runs": a quarter of sixteenths that go "Up" in variation 0, and "Up and Down" in 1.
StyleDat Runs();

/// The preset "Sparkle": runs up the keys that the host holds.
ArpPreset Sparkle();

}  // namespace example
