// Which patterns play when. Both append the events of the ticks [from, thru]. [playback or input thread, lock held]
#pragma once

#include "Durnival/engine/ChannelOutputs.h"
#include "Durnival/engine/Timeline.h"

/// The style's tracks. `chordChanged` says that the chord at `from` came too late for the range before.
void GenAcc(ChannelOutputs& outputs, const Timeline& timeline, const HostContext& host, Tick from, Tick thru,
            bool chordChanged);

/// The phrases, which play on top of the style and know no mutes.
void GenPhrase(ChannelOutputs& outputs, Timeline& timeline, const HostContext& host, Tick from, Tick thru);
