// The stream through which the hosted filter saves and loads the module's chunk.
#pragma once

#include "shared/MemoryStream.h"

/// A memory stream with the answers that the hosted filters are used to. Make it with `com::Make`: they may keep it.
class CStreamVST final : public MemoryStream {
public:
    using MemoryStream::MemoryStream;

    /// All or nothing.
    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) noexcept override;
    HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) noexcept override;
    /// Uses the low 32 bits of `move`. A move to before the start is ignored.
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) noexcept override;
    /// Only a hint of what is to come: the chunk is as long as what is written.
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Commit(DWORD) noexcept override { return E_NOTIMPL; }

private:
    void* FindFace(const GUID& iid) noexcept override;
};
