// The filter at the song's start, loop and stop.
#include "Durnival/data/PageMessage.h"
#include "Durnival/engine/Durnival.h"
#include "platform/Clock.h"
#include "shared/PageRegistry.h"

HRESULT CDurnival::OnStart(Tick time, IMfxEventQueue*) noexcept {
    return com::Guarded([&] {
        const ArrangerLock lock;
        if (host_.offline) return;
        play_.startTickCount = platform::TickCount();
        play_.playing = true;
        play_.startTicks = play_.firstStartTicks = time;
        play_.startMsecs = host_.TicksToMsecs(time);
        PostToPageWindow(UWM_PLAY_START, WPARAM(&play_), 0, this);
    });
}

HRESULT CDurnival::OnLoop(Tick, Tick, IMfxEventQueue*) noexcept {
    return E_NOTIMPL;
}

HRESULT CDurnival::OnStop(Tick, IMfxEventQueue*) noexcept {
    return com::Guarded([&] {
        {
            const ArrangerLock lock;
            play_.playing = false;
        }
        SendToPageWindow(UWM_PLAY_STOP, WPARAM(&play_), 0, this);
    });
}
