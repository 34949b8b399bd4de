// Sound inputs for the fuzzer to start from, made from our examples.
#pragma once

#include "tests/durnival/equipment/Project.h"

namespace fuzz {

std::vector<Bytes> StyleSeeds();
std::vector<Bytes> MidiSeeds();
std::vector<Bytes> YamahaSeeds();
std::vector<Bytes> StateSeeds();
std::vector<Bytes> ArrangementSeeds();
std::vector<Bytes> PresetSeeds();
std::vector<Bytes> DropSeeds();
std::vector<Bytes> TableSeeds();
std::vector<Bytes> KalvexSeeds();

/// A song with every type of event. Puts the files that it names on the stand-in disk.
const Project& ExampleProject();

/// With a MegaVoice and a drum kit, for the tables to work on.
Bytes ExampleYamahaStyle();

/// `table` is an index into `kTableExtensions`.
Bytes ExampleTable(std::size_t table);

}  // namespace fuzz
