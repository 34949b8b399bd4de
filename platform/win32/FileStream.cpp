#include "platform/win32/FileStream.h"

#include <algorithm>
#include <vector>

#include "platform/win32/Handle.h"

namespace platform {
namespace {

constexpr GUID kFileStreamId = com::Guid("{4ABDB8C0-CDFE-11D1-A7DE-DABB1EC0FFEE}");
constexpr std::int64_t kMaxDistance = 0x7FFFFFFF;
constexpr ULONG kCopyBufferSize = 65535;

HRESULT LastError() {
    return HRESULT_FROM_WIN32(GetLastError());
}

/// Can be handed to any thread of the process, as a host's document services may want to.
class CFileStream final : public com::Object<IStream> {
public:
    HRESULT Attach(HANDLE file) {
        const HRESULT result = CoCreateFreeThreadedMarshaler(Unknown(), marshaler_.Out());
        if (SUCCEEDED(result)) file_.reset(file);
        return result;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& iid, void** out) noexcept override {
        if (out && iid == IID_IMarshal) return marshaler_->QueryInterface(iid, out);
        return Object::QueryInterface(iid == kFileStreamId ? com::kIid<IStream> : iid, out);
    }

    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) noexcept override {
        if (!buffer) return E_INVALIDARG;
        DWORD moved = 0;
        const bool done = ReadFile(file_.get(), buffer, size, &moved, nullptr) || GetLastError() == ERROR_HANDLE_EOF;
        return Outcome(done, size, moved, read);
    }

    HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) noexcept override {
        if (!buffer) return E_INVALIDARG;
        DWORD moved = 0;
        const bool done = WriteFile(file_.get(), buffer, size, &moved, nullptr);
        return Outcome(done, size, moved, written);
    }

    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) noexcept override {
        static_assert(STREAM_SEEK_SET == FILE_BEGIN && STREAM_SEEK_CUR == FILE_CURRENT && STREAM_SEEK_END == FILE_END);
        if (origin > FILE_END || move.QuadPart > kMaxDistance || move.QuadPart < -kMaxDistance) return E_INVALIDARG;
        LARGE_INTEGER reached;
        if (!SetFilePointerEx(file_.get(), move, &reached, origin)) return LastError();
        if (position) position->QuadPart = reached.QuadPart;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) noexcept override {
        if (size.QuadPart > kMaxDistance) return E_INVALIDARG;
        LARGE_INTEGER position;
        if (!SetFilePointerEx(file_.get(), {}, &position, FILE_CURRENT)) return LastError();
        const bool done = SetFilePointerEx(file_.get(), {.QuadPart = LONGLONG(size.QuadPart)}, nullptr, FILE_BEGIN) &&
                          SetEndOfFile(file_.get());
        const HRESULT result = done ? S_OK : LastError();
        SetFilePointerEx(file_.get(), position, nullptr, FILE_BEGIN);
        return result;
    }

    HRESULT STDMETHODCALLTYPE CopyTo(IStream* target, ULARGE_INTEGER size, ULARGE_INTEGER* read,
                                     ULARGE_INTEGER* written) noexcept override {
        if (!target || size.QuadPart > kMaxDistance) return E_INVALIDARG;
        ULONG totalRead = 0;
        ULONG totalWritten = 0;
        const HRESULT result = com::Guarded([&] { return Copy(*target, size.LowPart, totalRead, totalWritten); });
        if (read) read->QuadPart = totalRead;
        if (written) written->QuadPart = totalWritten;
        return result;
    }

    HRESULT STDMETHODCALLTYPE Commit(DWORD) noexcept override {
        // A file that is only read has nothing to flush, and is not allowed to.
        return FlushFileBuffers(file_.get()) || GetLastError() == ERROR_ACCESS_DENIED ? S_OK : LastError();
    }

    HRESULT STDMETHODCALLTYPE Revert() noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) noexcept override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Clone(IStream**) noexcept override { return E_NOTIMPL; }

private:
    static HRESULT Outcome(bool done, ULONG wanted, ULONG moved, ULONG* count) {
        if (count) *count = moved;
        if (!done) return LastError();
        return moved == wanted ? S_OK : S_FALSE;
    }

    HRESULT Copy(IStream& target, ULONG size, ULONG& totalRead, ULONG& totalWritten) {
        std::vector<BYTE> buffer(std::min(size, kCopyBufferSize));
        while (totalRead < size) {
            ULONG read = 0;
            ULONG written = 0;
            const HRESULT readResult = Read(buffer.data(), std::min<ULONG>(buffer.size(), size - totalRead), &read);
            if (FAILED(readResult) || read == 0) return readResult;
            totalRead += read;
            const HRESULT writeResult = target.Write(buffer.data(), read, &written);
            totalWritten += written;
            if (FAILED(writeResult)) return writeResult;
            if (readResult == S_FALSE || written != read) return S_FALSE;
        }
        return S_OK;
    }

    Handle<HANDLE, CloseHandle> file_;
    com::Ptr<IUnknown> marshaler_;
};

}  // namespace

HRESULT CreateStreamOnFileHandle(IStream** stream, HANDLE file) noexcept {
    if (!stream) return E_POINTER;
    *stream = nullptr;
    if (file == INVALID_HANDLE_VALUE) return E_INVALIDARG;
    return com::Guarded([&] {
        auto made = com::Make<CFileStream>();
        const HRESULT result = made->Attach(file);
        if (SUCCEEDED(result)) *stream = made.Detach();
        return result;
    });
}

}  // namespace platform
