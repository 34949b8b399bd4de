// The parts of the demonstration. Each plays through a DLL, and leaves MIDI files and pictures in `folder`.
#pragma once

#include <string>

#include "tests/host/Queues.h"
#include "tests/host/servers/Products.h"

void DemonstrateKalvex(const std::string& folder);
void DemonstrateDurnivalMusic(const std::string& folder);
void DemonstrateDurnivalPage(const std::string& folder);
void DemonstrateModule(const std::string& folder);

/// Leaves the module's view open for mouse and keyboard.
void ShowModule(const host::ModuleProduct& product);

/// Both say on the console what they have written.
void SaveMusic(const std::string& path, const host::Events& events, int ticksPerQuarter);
void SavePicture(const std::string& path, HWND window);
