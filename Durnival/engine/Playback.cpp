// What the filter does with a block of its track, by mode.
#include "Durnival/data/PageMessage.h"
#include "Durnival/engine/Accompaniment.h"
#include "Durnival/engine/ControlEvents.h"
#include "Durnival/engine/Durnival.h"
#include "platform/Prompts.h"
#include "shared/DebugLog.h"
#include "shared/PageRegistry.h"
#include "shared/Text.h"

HRESULT CDurnival::OnEvents(Tick from, Tick thru, IMfxEventQueue* input, IMfxEventQueue* output) noexcept {
    // A block that fails stays silent. The host is not told, as it might stop the song.
    com::Guarded([&] {
        int count = 0;
        if (input && FAILED(input->GetCount(&count))) return;
        ClearEventList(blockInput_);
        ReadEventQueue(blockInput_, input);

        std::unique_lock lock{GlobalCriticalSection};
        RefreshTimeline();
        // Offline, each block starts with no record of sent values, so RemoveUnchangedValues
        // cannot drop one because an earlier block had it.
        if (host_.offline) sentValues_.Clear();
        const std::int64_t msecs = std::int64_t{host_.TicksToMsecs(thru)} - host_.TicksToMsecs(from);
        const FilterMode mode = state_.mode;
        // The mode is copied under the lock, which is then given up: InsertControlEvents takes it
        // again and may show messages.
        lock.unlock();

        DEBUG_LOG("CDurnival::OnEvents  %d-%d (time %d ms)  events=%d", from, thru, int(msecs), count);
        switch (mode) {
        case FilterMode::Bypass:
            return WriteEventQueue(output, blockInput_);
        case FilterMode::ReadControlEvents:
            // The host gets its events back as they came; the same copy is then parsed for the
            // arrangement.
            WriteEventQueue(output, blockInput_);
            return InsertControlEvents(blockInput_, BufferAccess::Open(input, true));
        case FilterMode::WriteControlEvents:
            return WriteArrangementOut(from, thru, output);
        case FilterMode::Generate:
            return GenerateBlock(from, thru, msecs, output);
        }
    });
    return S_OK;
}

// Needs the lock, and must come before timeline_ is read. It costs little when nothing has
// changed, since Refresh compares its sources first.
void CDurnival::RefreshTimeline() {
    // The page lists the hidden events too, and edits by row.
    if (timeline_.Refresh(state_, host_)) PostToPageWindow(UWM_ARRANGEMENT_CHANGED, 0, 0, this);
}

void CDurnival::ReadControlEvents(IMfxEventQueue* input, bool wideText) {
    EventList events;
    ReadEventQueue(events, input);
    InsertControlEvents(events, BufferAccess::Open(input, wideText));
}

void CDurnival::InsertControlEvents(const EventList& events, const BufferAccess& buffers) {
    std::unique_lock lock{GlobalCriticalSection};
    const ParsedControlEvents parsed = ParseControlEvents(events, buffers, host_.TicksPerQuarter());
    // When nothing was parsed, the arrangement is not edited and the page is not told.
    if (!parsed.events.empty()) {
        state_.Current().Edit(
            [&](TBandStrgList& own) { own.insert(own.end(), parsed.events.begin(), parsed.events.end()); });
        genHidden();
        PostToPageWindow(UWM_ARRANGEMENT_CHANGED, 0, 0, this);
    }
    // A message may stay open for long, so the lock goes first. The names belong to `parsed`,
    // which is local to this call.
    lock.unlock();

    for (const std::string& name : parsed.missingStyles) {
        platform::ShowMessage(
            Format("No Style '%s' loaded\n\nNo 'Style Change' event  will be inserted into the Arrangement.",
                   name.c_str()),
            "Error loading arrangement", platform::Icon::Error);
    }
}

void CDurnival::WriteArrangementOut(Tick from, Tick thru, IMfxEventQueue* output) {
    // Input on the control channel is marked to be left out, so that old control events do not
    // stand beside those written from the arrangement.
    for (EventRef& ref : blockInput_) ref.keep = ref.event.channel != kControlChannel;
    {
        const BufferAccess buffers = BufferAccess::Open(output, true);
        const ArrangerLock lock;
        // The lock was free since OnEvents refreshed the timeline, so it may be out of date again.
        RefreshTimeline();
        WriteControlEvents(blockInput_, buffers, state_.Current(), timeline_.EventsIn(from, thru));
    }
    WriteEventQueue(output, blockInput_);
}

void CDurnival::GenerateBlock(Tick from, Tick thru, std::int64_t msecs, IMfxEventQueue* output) {
    // With the switch on, a block longer than skipThreshold_ milliseconds stays silent if it has
    // no input. A single input event is enough to have it played.
    if (skipSwitch_ && msecs > skipThreshold_ && blockInput_.empty()) {
        DEBUG_LOG("Sonar bugfix: %d", skipThreshold_);
        return;
    }
    {
        const ArrangerLock lock;
        // Comes before the return below, so the arpeggiator hears the host's notes even when this
        // path generates nothing.
        arpeggiator_.AddHostEvents(from, thru, blockInput_);
        // Without styles nothing is generated here, not even arpeggios. In realtime mode this path
        // generates only when the host works offline.
        if (Libraries().styles.Count() == 0 || (state_.live.realtime && !host_.offline)) return;
        Generate(blockOutputs_, from, thru, false);
    }
    for (const EventList& events : blockOutputs_) WriteEventQueue(output, events);
}

// Needs the lock. The three generators add to the same channel lists, and the clean-up waits for
// all of them so that it sees their values and notes together.
void CDurnival::Generate(ChannelOutputs& outputs, Tick from, Tick thru, bool chordChanged) {
    RefreshTimeline();
    outputs.Begin(from, thru, timeline_.TicksPerQuarter());
    // The players divide by the resolution when they convert ticks, so a value below 1 must not
    // get past here.
    if (timeline_.TicksPerQuarter() < 1) return;

    GenAcc(outputs, timeline_, host_, from, thru, chordChanged);
    GenArp(outputs, from, thru);
    GenPhrase(outputs, timeline_, host_, from, thru);
    for (EventList& events : outputs) {
        // sentValues_ outlasts the block, so a setting that is chased again in each block goes out
        // only when its value differs.
        RemoveUnchangedValues(events, sentValues_);
        MergeDoubledNotes(events);
    }
}

void CDurnival::GenArp(ChannelOutputs& outputs, Tick from, Tick thru) {
    DEBUG_LOG("CDurnival::GenArp    range=%d-%d, ArpInputEvents=%d", from, thru, int(arpeggiator_.InputNoteCount()));
    arpeggiator_.Generate(outputs, state_.Current(), timeline_.TicksPerQuarter(), from, thru, host_.offline);
    DEBUG_LOG("CDurnival::GenArp  done");
}
