// Bytes in memory as a stream. Records are built in one and parsed from one, so that no lock waits for a disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Com.h"

using Bytes = std::vector<std::uint8_t>;

/// Lives on the stack, or on the heap through `com::Make`. A gap left by seeking past the end is filled with zeros.
class MemoryStream : public com::Object<IStream> {
public:
    explicit MemoryStream(Bytes bytes = {}) : bytes_(std::move(bytes)) {}

    const Bytes& Contents() const { return bytes_; }
    std::size_t Position() const { return position_; }

    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) noexcept override;
    HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) noexcept override;
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) noexcept override;

    // clang-format off
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Commit(DWORD) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Revert() noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Clone(IStream**) noexcept override { return E_NOTIMPL; }
    // clang-format on

private:
    Bytes bytes_;
    std::size_t position_ = 0;
};

/// What is left of a stream, up to its end or its first failed read.
Bytes ReadToEnd(IStream& stream);

/// Nothing when the file cannot be opened.
std::optional<Bytes> ReadWholeFile(const std::string& path);
