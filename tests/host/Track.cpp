/*
 * Calls a filter as a sequencer would and collects what it puts out. Each callback gets a fresh
 * output queue, whose records are handed back once the answer has been checked. `Play` strings
 * these calls together: start, blocks without gaps, stop.
 */
#include "tests/host/Track.h"

#include <stdexcept>

#include "shared/Text.h"

namespace host {

void Require(HRESULT result, const char* name) {
    // Other success codes, such as S_FALSE, throw as well.
    if (result != S_OK) throw std::runtime_error{Format("%s answered %08X", name, unsigned(result))};
}

Track::Track(com::Ptr<IUnknown> filter, Context& context) : filter_(com::Query<IMfxEventFilter>(filter.Get())) {
    // If this throws, the destructor does not run, so a filter that refused to connect gets no
    // `Disconnect`.
    Require(filter_ ? filter_->Connect(context.Unknown()) : E_NOINTERFACE, "Connect");
}

template <class Call>
Events Track::Collect(const char* name, Call call) {
    // Lives for this one call, so a filter must not use the pointer afterwards.
    EventQueue output{{}, &buffers};
    Require(call(&output), name);
    return std::move(output.records);
}

Events Track::Start(Tick time) {
    return Collect("OnStart", [&](IMfxEventQueue* output) { return filter_->OnStart(time, output); });
}

Events Track::Loop(Tick restart, Tick stop) {
    return Collect("OnLoop", [&](IMfxEventQueue* output) { return filter_->OnLoop(restart, stop, output); });
}

Events Track::Stop(Tick time) {
    return Collect("OnStop", [&](IMfxEventQueue* output) { return filter_->OnStop(time, output); });
}

Events Track::Block(Tick from, Tick thru, Events input) {
    EventQueue queue{std::move(input), &buffers};
    return Collect("OnEvents", [&](IMfxEventQueue* output) { return filter_->OnEvents(from, thru, &queue, output); });
}

LiveData Track::Input(LiveData input) {
    DataQueue queue{std::move(input)};
    DataQueue output;
    Require(filter_->OnInput(&queue, &output), "OnInput");
    return std::move(output.records);
}

Events Track::Play(const Events& song, Tick end, Tick blockLength) {
    Events heard = Start();
    const auto hear = [&](const Events& more) { heard.insert(heard.end(), more.begin(), more.end()); };
    for (Tick from = 0; from < end; from += blockLength) {
        // Blocks include their last tick: an end of 1000 and a length of 480 give 0 to 479, 480 to
        // 959 and 960 to 999. Events at `end` or later are not passed on.
        const Tick thru = std::min(from + blockLength, end) - 1;
        Events input;
        for (const MfxEvent& event : song) {
            if (event.time >= from && event.time <= thru) input.push_back(event);
        }
        hear(Block(from, thru, std::move(input)));
    }
    hear(Stop(end));
    return heard;
}

Bytes Track::Save() {
    MemoryStream stream;
    Require(com::Query<IPersistStream>(filter_.Get())->Save(&stream, true), "Save");
    return stream.Contents();
}

// The answer is returned and not checked, so that a caller can test for a refused state.
HRESULT Track::Load(Bytes state) {
    MemoryStream stream{std::move(state)};
    return com::Query<IPersistStream>(filter_.Get())->Load(&stream);
}

}  // namespace host
