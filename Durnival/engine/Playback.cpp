// What the filter does with a block of its track, by mode.
#include "Durnival/engine/Durnival.h"

HRESULT CDurnival::OnEvents(Tick, Tick, IMfxEventQueue*, IMfxEventQueue*) noexcept {
    return E_NOTIMPL;
}

HRESULT CDurnival::OnInput(IMfxDataQueue*, IMfxDataQueue*) noexcept {
    return E_NOTIMPL;
}

void CDurnival::ReadControlEvents(IMfxEventQueue*, bool) {
    throw Failure{"Control events cannot be read yet"};
}
