// The few system types and COM interfaces that the portable rooms use, for the native build.
#pragma once

#include <cstddef>
#include <cstdint>

#define STDMETHODCALLTYPE
// Lets the compiler check the arguments against the format text, assuming that they follow it
// directly. In a member function `this` counts as parameter 1.
#define PRINTF_LIKE(formatIndex) __attribute__((format(printf, formatIndex, (formatIndex) + 1)))

using BOOL = int;
using UINT = unsigned;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
using HRESULT = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HWND = struct OpaqueWindow*;

inline constexpr UINT WM_USER = 0x400;

inline constexpr HRESULT S_OK = 0;
// This is a success code too, so `SUCCEEDED` cannot tell it from `S_OK`.
inline constexpr HRESULT S_FALSE = 1;
// The cast makes the number negative, because the top bit marks a failure: 0x80004001 becomes
// -2147467263. `SUCCEEDED` and `FAILED` test nothing but that sign.
inline constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002);
inline constexpr HRESULT E_POINTER = HRESULT(0x80004003);
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = HRESULT(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = HRESULT(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111);
inline constexpr HRESULT SELFREG_E_CLASS = HRESULT(0x80040201);

constexpr bool SUCCEEDED(HRESULT result) {
    return result >= 0;
}
constexpr bool FAILED(HRESULT result) {
    return result < 0;
}

// The fields add up to 16 bytes without padding, so comparing them compares the whole id.
struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];

    bool operator==(const GUID&) const = default;
};

// By COM convention the callee allocates the array with `CoTaskMemAlloc` and the caller releases
// it with `CoTaskMemFree`.
struct CAUUID {
    ULONG cElems;
    GUID* pElems;
};

// Only the 64-bit member exists here; code that uses `LowPart` or `HighPart` does not compile in
// this build.
struct LARGE_INTEGER {
    std::int64_t QuadPart;
};

struct ULARGE_INTEGER {
    std::uint64_t QuadPart;
};

// Declared but not defined, so it can be passed by pointer but not looked into.
struct STATSTG;
enum : DWORD { STREAM_SEEK_SET, STREAM_SEEK_CUR, STREAM_SEEK_END };

void* CoTaskMemAlloc(std::size_t size);
void CoTaskMemFree(void* block);

// There is no virtual destructor: an object ends through its last `Release`, not through `delete`
// on an interface. A pointer obtained from `QueryInterface` carries a reference that the caller
// must release.
struct IUnknown {
    virtual HRESULT QueryInterface(const GUID& iid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
};

struct IClassFactory : IUnknown {
    // `outer` is for aggregation. A class that does not support it answers `CLASS_E_NOAGGREGATION`
    // when `outer` is not null.
    virtual HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** out) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;
};

struct IStream : IUnknown {
    // A stream may deliver fewer bytes than asked and still report success, so the count in `read`
    // has to be checked as well.
    virtual HRESULT Read(void* buffer, ULONG size, ULONG* read) = 0;
    virtual HRESULT Write(const void* buffer, ULONG size, ULONG* written) = 0;
    virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) = 0;
    virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
    virtual HRESULT CopyTo(IStream* target, ULARGE_INTEGER size, ULARGE_INTEGER* read, ULARGE_INTEGER* written) = 0;
    virtual HRESULT Commit(DWORD flags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) = 0;
    virtual HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) = 0;
    virtual HRESULT Stat(STATSTG* status, DWORD flags) = 0;
    virtual HRESULT Clone(IStream** out) = 0;
};

struct IPersistStream : IUnknown {
    virtual HRESULT GetClassID(GUID* classId) = 0;
    // `S_OK` means changed and `S_FALSE` unchanged. Both are successes, so compare with `S_OK`
    // instead of using `SUCCEEDED`.
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(IStream* stream) = 0;
    virtual HRESULT Save(IStream* stream, BOOL clearDirty) = 0;
    virtual HRESULT GetSizeMax(ULARGE_INTEGER* size) = 0;
};

struct ISpecifyPropertyPages : IUnknown {
    virtual HRESULT GetPages(CAUUID* pages) = 0;
};

struct IPropertyPage;
struct IPropertyPageSite;
struct IDropTarget;
struct IDataObject;
