/*
 * Plays the sequencer's side of a drag: it finds the drop target of a window and calls DragEnter,
 * DragOver and Drop on it directly, without a mouse. The data object offers the bytes as global
 * memory, as a stream or as a file, whichever the caller asks for. DropOn returns the effects that
 * the target has answered, and checks that it has let go of the data object.
 */
#include "tests/host/windows/Drop.h"

#include <shlobj.h>

#include <cstring>
#include <stdexcept>

#include "tests/host/windows/User.h"

namespace host {
namespace {

/// Offers a text as well, and first, as the sequencers offer formats of their own.
class DataObject final : public com::Embedded<IDataObject> {
public:
    // Keeps a reference to the bytes, so the dragged data must outlive the object.
    explicit DataObject(const DraggedData& data)
        : bytes_(data.bytes),
          format_{CLIPFORMAT(RegisterClipboardFormatA(data.format.c_str())), nullptr, DVASPECT_CONTENT, -1,
                  DWORD(data.medium)} {}

    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* wanted) override {
        if (wanted->cfFormat != format_.cfFormat) return DV_E_FORMATETC;
        // The wanted media are bits, and one in common is enough: HGLOBAL | ISTREAM is 1 | 4,
        // which fits an offered ISTREAM of 4.
        return wanted->tymed & format_.tymed ? S_OK : DV_E_TYMED;
    }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* wanted, STGMEDIUM* medium) override {
        if (const HRESULT result = QueryGetData(wanted); FAILED(result)) return result;
        *medium = {};
        // The medium was cleared first, so pUnkForRelease is null and ReleaseStgMedium frees the
        // contents themselves: the receiver owns what it gets.
        medium->tymed = format_.tymed;
        if (format_.tymed == TYMED_ISTREAM) {
            CreateStreamOnHGlobal(nullptr, TRUE, &medium->pstm);
            return medium->pstm->Write(bytes_.data(), bytes_.size(), nullptr);  // which leaves it at its end
        }
        if (format_.tymed == TYMED_FILE) return SaveAsFile(medium);
        // The block may turn out larger than asked for, so a receiver that goes by GlobalSize can
        // find extra bytes behind the data.
        medium->hGlobal = GlobalAlloc(GMEM_MOVEABLE, bytes_.size());
        if (void* memory = GlobalLock(medium->hGlobal)) std::memcpy(memory, bytes_.data(), bytes_.size());
        GlobalUnlock(medium->hGlobal);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC** formats) override {
        // The text is only listed: QueryGetData and GetData refuse it with DV_E_FORMATETC. A
        // target has to look through the list, not just take its first entry.
        const FORMATETC offered[] = {{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}, format_};
        return SHCreateStdEnumFmtEtc(std::size(offered), offered, formats);
    }

    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    /// Releasing the medium deletes the file, as it does for a sequencer's own.
    HRESULT SaveAsFile(STGMEDIUM* medium) const {
        wchar_t folder[MAX_PATH], name[MAX_PATH];
        // With 0 as its number, GetTempFileNameW finds a free name and creates the file, which is
        // then opened again for writing.
        if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"drp", 0, name)) return E_FAIL;
        const HANDLE file = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, bytes_.data(), DWORD(bytes_.size()), &written, nullptr);
        CloseHandle(file);
        // In bytes, with the closing zero: a name of 20 characters takes 42.
        const std::size_t size = (wcslen(name) + 1) * sizeof(wchar_t);
        // The receiver frees the name along with the medium, so it has to come from the COM
        // allocator.
        medium->lpszFileName = static_cast<LPOLESTR>(CoTaskMemAlloc(size));
        std::memcpy(medium->lpszFileName, name, size);
        return written == bytes_.size() ? S_OK : E_FAIL;
    }

    const Bytes& bytes_;
    FORMATETC format_;
};

com::Ptr<IDropTarget> TargetOf(HWND window) {
    // Starts with the window itself and climbs until one has a target; past the topmost window the
    // handle is null and the search fails.
    for (; window; window = GetParent(window)) {
        // Where RegisterDragDrop keeps it.
        if (void* target = GetPropA(window, "OleDropTargetInterface")) {
            return com::Ptr<IDropTarget>{static_cast<IDropTarget*>(target)};
        }
    }
    throw std::runtime_error{"The window takes no drops"};
}

}  // namespace

DropEffects DropOn(HWND window, const DraggedData& data) {
    constexpr DWORD kOffered = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    const com::Ptr<IDropTarget> target = TargetOf(window);
    DataObject object{data};
    // Each call gets a variable of its own, because the target overwrites the offered effects with
    // its answer. What it answers on entering is not returned.
    DWORD onEntering = kOffered;
    DropEffects effects{kOffered, kOffered};
    target->DragEnter(&object, MK_LBUTTON, {}, &onEntering);
    target->DragOver(MK_LBUTTON, {}, &effects.whileDragging);
    // No button is down any more, as the drop happens when it is let go.
    target->Drop(&object, 0, {}, &effects.afterDrop);
    // The object lives on this stack, so a reference that the target still held would point to
    // nothing after the return.
    if (object.References() != 1) throw std::runtime_error{"The drop target has kept the data object"};
    // Lets the window handle what the drop has posted before the caller looks at the result.
    Pump();
    return effects;
}

}  // namespace host
