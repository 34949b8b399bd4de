// Between the host's events and the filter's records. What the other side cannot carry, or the host cannot make, is
// dropped. [the thread of the host's call]
#pragma once

#include <optional>

#include "VST_MFX_Wrapper/ModuleInterfaces.h"
#include "shared/MfxInterfaces.h"

/// Active sensing, which is no music. Filters put it at the head of their live output as a marker.
inline constexpr int kActiveSensing = 0xFE;

std::optional<MfxEvent> Vst2Mfx(HostMidiEventInterface& host, HostMidiEvent* event);
MfxData Vst2Data(HostMidiEventInterface& host, HostMidiEvent* event);

/// Both send the filter's output to the host, timed or live, and return how many events they have sent.
int Mfx2Vst(HostMidiEventInterface& host, IMfxEventQueue& output);
int Data2Vst(HostMidiEventInterface& host, IMfxDataQueue& output);
