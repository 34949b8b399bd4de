// A style as a MIDI file with command text, from which `ReadMidi` restores it.
#pragma once

#include "Durnival/data/StyleLibrary.h"
#include "shared/MemoryStream.h"

/// Throws `styledat_error` when a MIDI file cannot express the style's timebase, meter or number of tracks.
Bytes WriteCommandMidi(const StyleDat& style);

/// Exports a library member, unless it is gone. A failure throws `styledat_error`, and leaves an older file as it was.
/// [no lock held]
void ExportCommandMidi(const Watched<StyleDat>& style, const std::string& path);
