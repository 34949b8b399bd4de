// A sequencer's track with a filter on it. It knows the filter only through its binary interfaces.
#pragma once

#include "tests/host/Context.h"
#include "tests/host/Queues.h"

namespace host {

/// Throws unless the call of that name has answered S_OK.
void Require(HRESULT result, const char* name);

/// A callback that does not answer S_OK throws, which fails the test.
class Track {
public:
    /// Connects the filter to `context`, which must outlive the track.
    Track(com::Ptr<IUnknown> filter, Context& context);
    ~Track() { filter_->Disconnect(); }
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    IMfxEventFilter& Filter() const { return *filter_; }

    // Each returns what the filter has put out.
    Events Start(Tick time = 0);
    Events Loop(Tick restart, Tick stop);
    Events Stop(Tick time = 0);
    Events Block(Tick from, Tick thru, Events input = {});
    LiveData Input(LiveData input = {});

    /// Starts, plays [0, end) of `song` in blocks, and stops.
    Events Play(const Events& song, Tick end, Tick blockLength);

    Bytes Save();
    HRESULT Load(Bytes state);

    BufferFactory buffers;

private:
    template <class Call>
    Events Collect(const char* name, Call call);

    com::Ptr<IMfxEventFilter> filter_;
};

}  // namespace host
