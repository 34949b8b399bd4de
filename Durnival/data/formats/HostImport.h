// A style from any file that the host itself can read.
#pragma once

#include "Durnival/data/StyleDat.h"
#include "shared/HostContext.h"
#include "shared/MemoryStream.h"

/// As `ReadMidi`, with text and lyric events for command text. Throws `styledat_error`. [no lock held]
StyleDat ImportHostMidiFile(Bytes file, const HostContext& host);
