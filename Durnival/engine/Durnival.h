// The arranger filter: plays accompaniment, arpeggios and phrases to the chords of its arrangement.
#pragma once

#include <atomic>

#include "Durnival/data/ConversionTables.h"
#include "Durnival/data/GlobalOptions.h"
#include "Durnival/data/StyleLibrary.h"
#include "Durnival/engine/Lengths.h"
#include "Durnival/engine/LiveChords.h"
#include "Durnival/engine/PlayTimeBlock.h"
#include "Durnival/engine/RealtimeOutput.h"
#include "Durnival/engine/Timeline.h"
#include "Durnival/engine/arpeggio/Arpeggiator.h"
#include "platform/Worker.h"
#include "shared/BufferAccess.h"
#include "shared/EventCleanUp.h"
#include "shared/MfxFilter.h"

class CDurnival final : public MfxFilter<CDurnival> {
public:
    static constexpr GUID kClassId = com::Guid("{F36C820F-053A-4894-99C8-E0CE85AC5704}");
    static constexpr GUID kPageClassId = com::Guid("{0BB41331-5076-4989-816C-0F81A499C219}");

    CDurnival();
    ~CDurnival() override;

    /// Change it at will: the engine notices by itself. [lock held]
    FilterState& State() { return state_; }
    const FilterState& State() const { return state_; }

    /// Changes only in `Connect` and `Disconnect`, under the lock.
    const HostContext& Host() const { return host_; }

    /// Read once, at construction. [any thread]
    const std::vector<DrumGroupEntry>& DrumGroups() const { return drumGroups_; }

    /// Brings the current arrangement's hidden events and guitar voicings up to date now, for whoever shows them.
    /// References into the arrangement do not survive it. [this and the next three: any thread; they take the lock]
    void genHidden();
    /// Null while the library is empty. Safe to use for as long as the caller holds the lock.
    StyleDat* StyleAtTime(Tick time) const;
    /// Rescales the events of the local arrangements. A value below 1 changes nothing.
    void SetResolution(int ticksPerQuarter);
    /// A copy of the block that the play messages point to, which may itself be read only under the lock.
    PlayTimeBlock PlayTime() const;

    /// While it is on, a very long block without input generates nothing. [any thread]
    bool SkipSwitch() const { return skipSwitch_; }
    void SetSkipSwitch(bool on) { skipSwitch_ = on; }

    /// Adds the queue's control events to the current arrangement, and tells the page. `wideText` says that its texts
    /// have 16-bit characters, as a host's do. [no lock held: it reports missing styles in message boxes]
    void ReadControlEvents(IMfxEventQueue* input, bool wideText);

    // IMfxEventFilter
    HRESULT STDMETHODCALLTYPE Connect(IUnknown* context) noexcept override;
    HRESULT STDMETHODCALLTYPE Disconnect() noexcept override;
    HRESULT STDMETHODCALLTYPE OnStart(Tick time, IMfxEventQueue* output) noexcept override;
    HRESULT STDMETHODCALLTYPE OnLoop(Tick restart, Tick stop, IMfxEventQueue* output) noexcept override;
    HRESULT STDMETHODCALLTYPE OnStop(Tick time, IMfxEventQueue* output) noexcept override;
    HRESULT STDMETHODCALLTYPE OnEvents(Tick from, Tick thru, IMfxEventQueue* input,
                                       IMfxEventQueue* output) noexcept override;
    HRESULT STDMETHODCALLTYPE OnInput(IMfxDataQueue* input, IMfxDataQueue* output) noexcept override;

    // IPersistStream
    HRESULT STDMETHODCALLTYPE Load(IStream* stream) noexcept override;
    HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clearDirty) noexcept override;
    HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) noexcept override;

private:
    void ReleaseHost();

    // Transport.cpp
    void ContinueFrom(Tick time);
    void AskLiveChordTreatment();

    // Playback.cpp
    void RefreshTimeline();
    void InsertControlEvents(const EventList& events, const BufferAccess& buffers);
    void WriteArrangementOut(Tick from, Tick thru, IMfxEventQueue* output);
    void GenerateBlock(Tick from, Tick thru, std::int64_t msecs, IMfxEventQueue* output);
    void Generate(ChannelOutputs& outputs, Tick from, Tick thru, bool chordChanged);
    void GenArp(ChannelOutputs& outputs, Tick from, Tick thru);

    // Live.cpp
    bool TakeLiveItem(const MfxData& item);
    void GenerateRealtime(IMfxDataQueue& output);
    void CommitLiveChord();

    std::atomic<bool> skipSwitch_ = false;
    int skipThreshold_ = kDefaultSkipThreshold;
    std::vector<DrumGroupEntry> drumGroups_;

    // The playback thread's own, so that it needs no lock while it talks to the host's queues.
    EventList blockInput_;
    ChannelOutputs blockOutputs_;

    // The global lock guards these.
    FilterState state_;
    HostContext host_;
    PlayTimeBlock play_;
    Timeline timeline_;
    Arpeggiator arpeggiator_;
    LastValueList sentValues_;
    LiveChordKeys chordKeys_;
    std::array<std::bitset<kKeyCount>, kChannelCount> keysPassedOn_;  ///< live notes whose note-offs must follow them
    ChannelOutputs realtimeOutputs_;
    RealtimeOutput realtime_;
    bool realtimeLapsed_ = false;  ///< the song has moved on without it

    std::optional<platform::Worker> liveChordThread_;
    LibrarySubscription subscription_{[this](const Replacement& replacement) {
        for (Arrangement& arrangement : state_.arrangements) arrangement.Apply(replacement);
    }};
};
