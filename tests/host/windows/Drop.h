// Drags data from the sequencer onto a window.
#pragma once

#include <string>

#include "shared/MemoryStream.h"

namespace host {

struct DraggedData {
    Bytes bytes;
    std::string format = "Standard MIDI File";
    TYMED medium = TYMED_HGLOBAL;  ///< or TYMED_ISTREAM or TYMED_FILE
};

/// The DROPEFFECT values that the target has answered.
struct DropEffects {
    DWORD whileDragging;
    DWORD afterDrop;
};

/// Hands a data object to the drop target that is registered for `window` or, as the system would, for the nearest of
/// its parents. Throws when there is none.
DropEffects DropOn(HWND window, const DraggedData& data);

}  // namespace host
