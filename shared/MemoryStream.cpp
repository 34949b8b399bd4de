/*
 * Reads, writes and seeks in a growing block of bytes, and drains other streams into such blocks.
 * Reading and writing share one position, so written data can be read back only after a `Seek`.
 * The position may lie behind the end: `Read` then delivers nothing, and `Write` first extends the
 * bytes up to it.
 */
#include "shared/MemoryStream.h"

#include <algorithm>
#include <cstring>

#include "platform/Files.h"

namespace {

constexpr std::int64_t kMaxSize = 0x7FFFFFFF;

}  // namespace

HRESULT MemoryStream::Read(void* buffer, ULONG size, ULONG* read) noexcept {
    if (!buffer) return E_INVALIDARG;
    const std::size_t count = position_ < bytes_.size() ? std::min<std::size_t>(size, bytes_.size() - position_) : 0;
    if (count > 0) std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    if (read) *read = count;
    return count == size ? S_OK : S_FALSE;
}

HRESULT MemoryStream::Write(const void* buffer, ULONG size, ULONG* written) noexcept {
    if (written) *written = 0;
    if (!buffer) return E_INVALIDARG;
    // Subtracts instead of adding, so that the test cannot overflow; the position never exceeds
    // `kMaxSize`.
    if (size > kMaxSize - std::int64_t(position_)) return E_OUTOFMEMORY;
    return com::Guarded([&] {
        if (size == 0) return;
        // The position moves only after this has succeeded, so a failed allocation leaves the
        // stream as it was.
        if (position_ + size > bytes_.size()) bytes_.resize(position_ + size);
        std::memcpy(bytes_.data() + position_, buffer, size);
        position_ += size;
        if (written) *written = size;
    });
}

HRESULT MemoryStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) noexcept {
    if (origin > STREAM_SEEK_END) return E_INVALIDARG;
    // Indexed by `origin`: start, current position, end. With 100 bytes, -10 from the end leads to
    // 90, while -101 is refused and moves nothing.
    const std::int64_t base[] = {0, std::int64_t(position_), std::ssize(bytes_)};
    if (move.QuadPart < -base[origin] || move.QuadPart > kMaxSize - base[origin]) return E_INVALIDARG;
    position_ = base[origin] + move.QuadPart;
    if (position) position->QuadPart = position_;
    return S_OK;
}

Bytes ReadToEnd(IStream& stream) {
    constexpr ULONG kPiece = 8 * 1024;
    Bytes bytes;
    for (ULONG read = kPiece; read > 0;) {
        const std::size_t start = bytes.size();
        bytes.resize(start + kPiece);
        read = 0;
        // A failure ends the loop like the end of the stream, and the bytes read so far are
        // returned. A short read does not end it.
        if (FAILED(stream.Read(bytes.data() + start, kPiece, &read))) read = 0;
        bytes.resize(start + std::min(read, kPiece));
    }
    return bytes;
}

std::optional<Bytes> ReadWholeFile(const std::string& path) {
    const com::Ptr<IStream> stream = platform::OpenFileStream(path);
    if (!stream) return std::nullopt;
    return ReadToEnd(*stream);
}
