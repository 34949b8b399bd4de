// The filter's state in the host's project.
#include "Durnival/data/PageMessage.h"
#include "Durnival/data/stored/StateExchange.h"
#include "Durnival/data/stored/UnsavedMembers.h"
#include "Durnival/engine/Durnival.h"
#include "shared/PageRegistry.h"

HRESULT CDurnival::Load(IStream* stream) noexcept {
    return com::Guarded([&] {
        // Reading and loading come before the lock, as files can be slow. If either throws, state_
        // is still untouched.
        StoredState stored = ReadState(StreamRef{stream});
        LoadReferencedFiles(stored);

        StoredArrangement dropped;
        {
            const ArrangerLock lock;
            dropped = RestoreState(stored, state_);
            SetResolution(host_.TicksPerQuarter());
            genHidden();
        }
        // What was dropped is held in a local copy, so it can be reported, and the page told,
        // after the lock is released.
        ReportDroppedEvents(dropped);
        for (const UINT message :
             {UWM_ARRANGEMENT_CHANGED, UWM_LIBRARY_CHANGED, UWM_STATE_LOADED, UWM_ARP_LIST_CHANGED}) {
            PostToPageWindow(message, 0, 0, this);
        }
    });
}

HRESULT CDurnival::Save(IStream* stream, BOOL) noexcept {
    return com::Guarded([&] {
        // The checks run before the copy is taken, so a change made meanwhile is still saved.
        CheckUnsavedStyles();
        CheckUnsavedArpeggios();

        StoredState stored;
        {
            const ArrangerLock lock;
            stored = CaptureState(state_, host_.TicksPerQuarter());
        }
        // The stream is written from the copy, so a slow one does not hold the lock.
        WriteState(StreamRef{stream}, stored);
    });
}

HRESULT CDurnival::GetSizeMax(ULARGE_INTEGER* size) noexcept {
    if (!size) return E_POINTER;
    size->QuadPart = 0;  // no limit is announced
    return S_OK;
}
