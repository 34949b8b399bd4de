/*
 * Accepts MIDI data dragged onto a tab and hands it over by a message. RegisterPage ties the
 * object to a window and Revoke unties it, at the latest on WM_DESTROY. DragEnter decides whether
 * the data is MIDI, DragOver repeats that answer, and Drop copies the bytes from whichever medium
 * the source chose, stores them in dropped_ and then sends the message, so the tab finds them
 * there.
 */
#include "Durnival/ui/MidiDragDrop.h"

#include "platform/win32/FileStream.h"
#include "platform/win32/Handle.h"
#include "shared/MemoryStream.h"
#include "shared/Text.h"

namespace {

std::optional<CLIPFORMAT> FindMidiClipboardFormat(IDataObject* data) {
    com::Ptr<IEnumFORMATETC> formats;
    if (!data || FAILED(data->EnumFormatEtc(DATADIR_GET, formats.Out())) || !formats) return std::nullopt;
    for (FORMATETC format{}; formats->Next(1, &format, nullptr) == S_OK;) {
        // The enumerator allocates the target device for the caller, who must free it;
        // CoTaskMemFree accepts null.
        CoTaskMemFree(format.ptd);
        char name[1024] = "";
        GetClipboardFormatNameA(format.cfFormat, name, sizeof name);
        // Registered formats get their numbers at run time, so the name is what identifies this
        // one.
        if (EqualsIgnoringCase(name, "Standard MIDI File")) return format.cfFormat;
    }
    return std::nullopt;
}

Bytes BytesOf(HGLOBAL memory) {
    const auto* first = static_cast<const std::uint8_t*>(GlobalLock(memory));
    if (!first) return {};
    const platform::Handle<HGLOBAL, GlobalUnlock> locked{memory};
    // GlobalSize may exceed what the source asked for, so extra bytes can follow the data. The
    // copy is made before the memory is unlocked.
    return {first, first + GlobalSize(memory)};
}

Bytes BytesOf(IStream* stream) {
    if (!stream) return {};
    // The source may have left the position at the end of what it wrote.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    Bytes bytes;
    std::uint8_t block[4096];
    // Short reads are fine; only a failure or 0 bytes ends the loop. 10000 bytes may come as 4096,
    // 4096 and 1808. After a failure, what was read so far is returned.
    for (ULONG read = 0; SUCCEEDED(stream->Read(block, sizeof block, &read)) && read > 0;) {
        bytes.insert(bytes.end(), block, block + read);
    }
    return bytes;
}

Bytes BytesOf(const wchar_t* path) {
    const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    com::Ptr<IStream> stream;
    // A dropped name could be a port or a pipe, and reading those may never return.
    if (GetFileType(file) != FILE_TYPE_DISK || FAILED(platform::CreateStreamOnFileHandle(stream.Out(), file))) {
        // Closed here only when no stream was made, since a stream takes the handle over. The null
        // stream then yields no bytes.
        CloseHandle(file);
    }
    return BytesOf(stream.Get());
}

/// Empty when the source gives nothing.
Bytes FetchBytes(IDataObject& data, CLIPFORMAT format) {
    // Offers all three media at once; the source picks one and names it in medium.tymed.
    FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL | TYMED_ISTREAM | TYMED_FILE};
    STGMEDIUM medium{};
    if (FAILED(data.GetData(&wanted, &medium))) return {};
    // Releases the medium after the return value has been built, as the memory, stream or file may
    // vanish with it.
    const platform::Handle<STGMEDIUM*, ReleaseStgMedium> owned{&medium};
    if (medium.tymed == TYMED_HGLOBAL) return BytesOf(medium.hGlobal);
    if (medium.tymed == TYMED_ISTREAM) return BytesOf(medium.pstm);
    if (medium.tymed == TYMED_FILE) return BytesOf(medium.lpszFileName);
    return {};
}

}  // namespace

void CMidiDragDrop::RegisterPage(HWND tab, DropMessage message) {
    // Undoes an earlier registration, so that each OleInitialize keeps exactly one
    // OleUninitialize.
    Revoke();
    if (FAILED(OleInitialize(nullptr))) return;  // a host may have started only COM
    Attach(tab);
    message_ = message;
    // Set before registering, because Revoke does nothing without it and must balance
    // OleInitialize if registering fails.
    registered_ = true;
    if (FAILED(RegisterDragDrop(tab, this))) Revoke();
}

void CMidiDragDrop::Revoke() {
    if (!std::exchange(registered_, false)) return;
    RevokeDragDrop(window_);
    OleUninitialize();
}

ui::Answer CMidiDragDrop::OnMessage(const ui::Message& message) {
    if (message.id == WM_DESTROY) Revoke();
    return {};
}

HRESULT CMidiDragDrop::DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) noexcept {
    // Remembered because DragOver is not given the data object.
    draggingMidi_ = FindMidiClipboardFormat(data).has_value();
    return DragOver(keys, point, effect);
}

HRESULT CMidiDragDrop::DragOver(DWORD, POINTL, DWORD* effect) noexcept {
    if (!effect) return E_INVALIDARG;
    *effect = draggingMidi_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT CMidiDragDrop::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) noexcept {
    if (!effect) return E_INVALIDARG;
    *effect = DROPEFFECT_NONE;
    const com::Ptr<IUnknown> alive{Unknown()};  // the page may close while the tab asks the user
    com::Guarded([&] {
        const std::optional<CLIPFORMAT> format = FindMidiClipboardFormat(data);
        if (!format) return;
        dropped_ = com::Make<DroppedMidi>(FetchBytes(*data, *format));
        // Checked again because fetching may run the source's code for a while, and the window may
        // be gone by then.
        if (registered_) Send(message_);
    });
    return S_OK;
}
