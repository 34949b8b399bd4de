// What the recording stand-in for a hosted filter and its page has seen, and what it is to do.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/MfxInterfaces.h"

namespace host {

struct Recorder {
    /// The call that answers E_FAIL, such as "Connect", or the interface that is withheld, such as "IPersistStream".
    std::string failing;
    std::vector<MfxEvent> output;     ///< put out by the next call that has an event queue
    std::vector<MfxData> liveOutput;  ///< likewise
    /// The filter passes its input on, behind what is set above.
    bool echoes = false;
    std::function<void(IMfxEventQueue& input, IMfxEventQueue& output)> onEvents;
    std::function<void(IStream& stream)> onStream;  ///< in Save and Load

    std::vector<std::string> calls;  ///< "OnEvents 0 479"
    std::vector<MfxEvent> input;
    std::vector<MfxData> liveInput;
    int filters = 0;  ///< alive
    int pages = 0;
    // These hold no references.
    IUnknown* filter = nullptr;
    IUnknown* context = nullptr;
    IPropertyPageSite* site = nullptr;
    IUnknown* pageObject = nullptr;
    HWND pageParent = nullptr;
};

}  // namespace host
