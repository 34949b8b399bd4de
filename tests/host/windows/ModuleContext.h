// The object that a module host hands to a module's initialize: its events, its master track and its name.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "VST_MFX_Wrapper/ModuleInterfaces.h"
#include "tests/host/Context.h"
#include "tests/host/Queues.h"

struct HostMidiEvent {
    Tick time = 0;
    int status = 0;
    int channel = 0;
    int data1 = 0;
    int data2 = 0;
    int data3 = 0;
    Tick length = 0;
    bool immediate = false;
    Bytes sysex;

    bool operator==(const HostMidiEvent&) const = default;
};

/// For test failures.
void PrintTo(const HostMidiEvent& event, std::ostream* out);

namespace host {

using HostEvents = std::vector<HostMidiEvent>;

/// A note of a track, as a module host holds it.
HostMidiEvent HostNote(const MfxEvent& note);

/// Set its fields before a module is initialised. [events: any thread]
class ModuleContext final : public com::Embedded<HostMidiEventInterface, MasterTrackInfo, HostInfoInterface> {
public:
    Context song;  ///< holds the resolution, the tempos and the meters
    std::optional<GUID> withheld;
    int failures = 0;                    ///< so many of the next events cannot be created or cloned
    std::optional<int> tempoIndex;       ///< answered for every time, as by a host that places none
    std::optional<int> unreadableTempo;  ///< the index of a change that the host cannot give

    HostEvents sentTimed;
    HostEvents sentLive;
    std::vector<std::pair<int, int>> settings;  ///< slot and value
    int strayReleases = 0;                      ///< of events that were not the module's to release

    /// Whether every event and reference has come back, and each only once.
    bool IsSettled() const { return lent_.empty() && strayReleases == 0 && References() == 1; }

    HostMidiEvent* STDMETHODCALLTYPE createEvent(int status, int data1, int data2, Tick length) override;
    HostMidiEvent* STDMETHODCALLTYPE createSysex(const void* bytes, int length) override;
    HostMidiEvent* STDMETHODCALLTYPE cloneEvent(HostMidiEvent* event) override { return Lend(*event); }
    void STDMETHODCALLTYPE releaseEvent(HostMidiEvent* event) override;
    ModuleResult STDMETHODCALLTYPE sendTimed(HostMidiEvent* event) override;
    ModuleResult STDMETHODCALLTYPE sendLive(HostMidiEvent* event) override;
    void STDMETHODCALLTYPE setTime(HostMidiEvent* event, Tick time) override { event->time = time; }
    Tick STDMETHODCALLTYPE getTime(HostMidiEvent* event) override { return event->time; }
    Tick STDMETHODCALLTYPE getLength(HostMidiEvent* event) override { return event->length; }
    void STDMETHODCALLTYPE setFlag(HostMidiEvent* event, int flag) override { event->immediate = flag == 1; }
    HostFlag STDMETHODCALLTYPE isImmediate(HostMidiEvent* event) override { return event->immediate; }
    void STDMETHODCALLTYPE setChannel(HostMidiEvent* event, int channel) override { event->channel = channel; }
    int STDMETHODCALLTYPE getChannel(HostMidiEvent* event) override { return event->channel; }
    int STDMETHODCALLTYPE getStatus(HostMidiEvent* event) override { return event->status; }
    int STDMETHODCALLTYPE getData1(HostMidiEvent* event) override { return event->data1; }
    int STDMETHODCALLTYPE getData2(HostMidiEvent* event) override { return event->data2; }
    int STDMETHODCALLTYPE getData3(HostMidiEvent* event) override { return event->data3; }
    void STDMETHODCALLTYPE setData3(HostMidiEvent* event, int value) override { event->data3 = value; }
    void STDMETHODCALLTYPE slot29(int value) override { settings.emplace_back(29, value); }
    void STDMETHODCALLTYPE slot31(int value) override { settings.emplace_back(31, value); }
    int STDMETHODCALLTYPE getSysexLength(HostMidiEvent* event) override { return int(event->sysex.size()); }
    const void* STDMETHODCALLTYPE getSysexBytes(HostMidiEvent* event) override { return event->sysex.data(); }

    int STDMETHODCALLTYPE ticksPerQuarter() override { return song.ticksPerQuarter; }
    Tick STDMETHODCALLTYPE msecsToTicks(std::int32_t msecs) override { return song.MsecsToTicks(msecs); }
    std::int32_t STDMETHODCALLTYPE ticksToMsecs(Tick ticks) override { return song.TicksToMsecs(ticks); }
    int STDMETHODCALLTYPE tempoCount() override { return song.GetTempoCount(); }
    ModuleResult STDMETHODCALLTYPE tempoAt(int index, Tick* ticks, int* tempo) override;
    int STDMETHODCALLTYPE tempoIndexAt(Tick ticks) override {
        return tempoIndex.value_or(song.GetTempoIndexForTime(ticks));
    }
    ModuleResult STDMETHODCALLTYPE ticksToBars(Tick ticks, int* bar, int* beat, int* tick) override;
    Tick STDMETHODCALLTYPE barsToTicks(int bar, int beat, int tick) override;
    int STDMETHODCALLTYPE meterCount() override { return song.GetMeterCount(); }
    ModuleResult STDMETHODCALLTYPE meterAt(int index, int* numerator, int* denominator) override;
    int STDMETHODCALLTYPE meterIndexAt(Tick ticks) override { return song.GetMeterIndexForTime(ticks); }

    const char* STDMETHODCALLTYPE hostName() override { return "Test host"; }
    const char* STDMETHODCALLTYPE hostVersion() override { return "1.0"; }
    const char* STDMETHODCALLTYPE hostBuild() override { return "7"; }

private:
    void* FindFace(const GUID& iid) noexcept override { return withheld == iid ? nullptr : Embedded::FindFace(iid); }
    HostMidiEvent* Lend(const HostMidiEvent& event);

    std::mutex mutex_;
    std::map<HostMidiEvent*, std::unique_ptr<HostMidiEvent>> lent_;
};

}  // namespace host
