/*
 * Holds a compile-time list of text labels that is read by index, from 0 for "Piano_1" to 127 for
 * "Gun_Shot". A label's place is its only link to its number, so an entry put in or taken out
 * shifts all that follow. The rows hold seven entries each, except the last, so "Acoustic_Bs.",
 * the fifth in the fifth row, has the index 4 * 7 + 4 = 32.
 */
#pragma once

#include <array>

/// The instruments of General MIDI by program number, each as one word.
inline constexpr std::array GmPatchNameTable{
    "Piano_1",       "Piano_2",      "Piano_3",      "Honky-tonk",   "E.Piano_1",    "E.Piano_2",    "Harpsichord",
    "Clav.",         "Celesta",      "Glockenspiel", "Music_Box",    "Vibraphone",   "Marimba",      "Xylophone",
    "Tubular-bell",  "Santur",       "Organ_1",      "Organ_2",      "Organ_3",      "Church_Org.1", "Reed_Organ",
    "Accordion_Fr",  "Harmonica",    "Bandneon",     "Nylon-str.Gt", "Steel-str.Gt", "Jazz_Gt.",     "Clean_Gt.",
    "Muted_Gt.",     "Overdrive_Gt", "DistortionGt", "Gt.Harmonics", "Acoustic_Bs.", "Fingered_Bs.", "Picked_Bass",
    "Fretless_Bs.",  "Slap_Bass_1",  "Slap_Bass_2",  "Synth_Bass_1", "Synth_Bass_2", "Violin",       "Viola",
    "Cello",         "Contrabass",   "Tremolo_Str",  "PizzicatoStr", "Harp",         "Timpani",      "Strings",
    "Slow_Strings",  "Syn.Strings1", "Syn.Strings2", "Choir_Aahs",   "Voice_Oohs",   "SynVox",       "OrchestraHit",
    "Trumpet",       "Trombone",     "Tuba",         "MutedTrumpet", "French_Horn",  "Brass_1",      "Synth_Brass_1",
    "Synth_Brass_2", "Soprano_Sax",  "Alto_Sax",     "Tenor_Sax",    "Baritone_Sax", "Oboe",         "English_Horn",
    "Bassoon",       "Clarinet",     "Piccolo",      "Flute",        "Recorder",     "Pan_Flute",    "Bottle_Blow",
    "Shakuhachi",    "Whistle",      "Ocarina",      "Square_Wave",  "Saw_Wave",     "Syn.Calliope", "Chiffer_Lead",
    "Charang",       "Solo_Vox",     "5th_Saw_Wave", "Bass_&_Lead",  "Fantasia",     "Warm_Pad",     "Polysynth",
    "Space_Voice",   "Bowed_Glass",  "Metal_Pad",    "Halo_Pad",     "Sweep_Pad",    "Ice_Rain",     "Soundtrack",
    "Crystal",       "Atmosphere",   "Brightness",   "Goblin",       "Echo_Drops",   "Star_Theme",   "Sitar",
    "Banjo",         "Shamisen",     "Koto",         "Kalimba",      "Bag_Pipe",     "Fiddle",       "Shanai",
    "Tinkle_Bell",   "Agogo",        "Steel_Drums",  "Woodblock",    "Taiko",        "Melo_Tom_1",   "Synth_Drum",
    "Reverse_Cym.",  "Gt.FretNoise", "Breath_Noise", "Seashore",     "Bird",         "Telephone_1",  "Helicopter",
    "Applause",      "Gun_Shot"};
// The array takes its size from the list, and a forgotten comma would silently join two
// neighbouring texts into one, so the count is checked here. Two entries that trade places would
// still pass.
static_assert(GmPatchNameTable.size() == 128);
