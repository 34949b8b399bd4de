// The filter's state in the host's project.
#include "Durnival/engine/Durnival.h"

HRESULT CDurnival::Load(IStream*) noexcept {
    return E_NOTIMPL;
}

HRESULT CDurnival::Save(IStream*, BOOL) noexcept {
    return E_NOTIMPL;
}

HRESULT CDurnival::GetSizeMax(ULARGE_INTEGER*) noexcept {
    return E_NOTIMPL;
}
