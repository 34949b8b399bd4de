/*
 * Adapts the memory stream's reads, writes and seeks to stricter reading and more lenient seeking.
 */
#include "VST_MFX_Wrapper/StreamVST.h"

HRESULT CStreamVST::Read(void* buffer, ULONG size, ULONG* read) noexcept {
    if (read) *read = 0;
    // An empty stream fails even for size 0. The 64-bit sum cannot wrap: at position 6 of 10
    // bytes, 4 can be read, but 5 fail.
    if (Contents().empty() || std::uint64_t{Position()} + size > Contents().size()) return E_FAIL;
    return size == 0 ? S_OK : MemoryStream::Read(buffer, size, read);
}

HRESULT CStreamVST::Write(const void* buffer, ULONG size, ULONG* written) noexcept {
    if (written) *written = 0;
    return size == 0 ? S_OK : MemoryStream::Write(buffer, size, written);
}

HRESULT CStreamVST::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) noexcept {
    if (origin > STREAM_SEEK_END) return STG_E_INVALIDFUNCTION;
    // Sign-extends the low half, so 0xFFFFFFFF moves by -1.
    move.QuadPart = std::int32_t(move.LowPart);
    // Only a failed forward move is reported.
    const bool overflows = FAILED(MemoryStream::Seek(move, origin, nullptr)) && move.QuadPart > 0;
    if (position) position->QuadPart = Position();
    return overflows ? STG_E_INVALIDFUNCTION : S_OK;
}

void* CStreamVST::FindFace(const GUID& iid) noexcept {
    return iid == IID_ISequentialStream ? static_cast<ISequentialStream*>(this) : MemoryStream::FindFace(iid);
}
