/*
 * Reads a Standard MIDI File into tracks of events, then serves one track at a time through the
 * host's queue interface. The constructor hands the file to the nested listener, which lets the
 * assembler join messages into events and stores texts and system-exclusive data in numbered
 * buffers that the events refer to. Callers find a track by filter and make it current; until then
 * `Add`, `GetCount` and `GetAt` return `E_POINTER`. The object is also the buffer factory, so
 * buffers made through it share the numbering of the file's own.
 */
#include "Durnival/data/formats/DroppedMidi.h"

#include <algorithm>

#include "Durnival/data/formats/EventAssembler.h"
#include "Durnival/data/formats/MidiFile.h"

namespace {

// Meta events of a kind not listed here give no event. The prefixes tell apart the kinds that
// share the type Text, and `EventKindFilter` looks for them again.
constexpr struct {
    MetaType meta;
    MfxEventType type;
    std::string_view prefix;
} kTextKinds[] = {
    {MetaType::Text, MfxEventType::Text, ""},
    {MetaType::Copyright, MfxEventType::Text, kCopyrightPrefix},
    {MetaType::TrackName, MfxEventType::Text, kTrackNamePrefix},
    {MetaType::Instrument, MfxEventType::Text, kInstrumentPrefix},
    {MetaType::Lyric, MfxEventType::Lyric, ""},
    {MetaType::Marker, MfxEventType::Text, kMarkerPrefix},
};

}  // namespace

// One assembler serves all tracks in turn: `TrackEnd` empties it, so whatever arrives between two
// track ends forms one track. Tempos and meters bypass it and go to lists for the whole file.
class DroppedMidi::Reader final : public MidiListener {
public:
    explicit Reader(DroppedMidi& data) : data_(data) {}

    void Header(int division) override { data_.division_ = division; }
    void TrackStart() override {}

    void TrackEnd() override {
        EventVector events = assembler_.TakeEvents();
        // Empty tracks at the front are left out but later ones are kept: empty, A, empty, B
        // becomes A, empty, B.
        if (!events.empty() || !data_.tracks_.empty()) data_.tracks_.push_back(std::move(events));
    }

    void Message(const MfxData& message) override { assembler_.Add(message); }

    void Text(Tick time, MetaType meta, std::string_view text) override {
        for (const auto& kind : kTextKinds) {
            if (kind.meta != meta) continue;
            // The closing zero is part of the stored buffer; `TextOf` cuts the text there.
            const std::string whole = std::string{kind.prefix}.append(text) + '\0';
            Append(kind.type, time, {whole.begin(), whole.end()});
        }
    }

    void SystemExclusive(Tick time, std::span<const std::uint8_t> bytes) override {
        if (!bytes.empty()) Append(MfxEventType::Sysx, time, {bytes.begin(), bytes.end()});
    }

    void Tempo(Tick time, double beatsPerMinute) override { data_.tempos_.push_back({time, beatsPerMinute}); }

    void TimeSignature(Tick time, int numerator, int denominator) override {
        data_.meters_.push_back({time, numerator, denominator});
    }

private:
    void Append(MfxEventType type, Tick time, Bytes bytes) {
        assembler_.Append(MakeBufferEvent(type, time, data_.AddBuffer(std::move(bytes))));
    }

    DroppedMidi& data_;
    EventAssembler assembler_;
};

DroppedMidi::DroppedMidi(std::span<const std::uint8_t> file) {
    Reader reader{*this};
    MidiFile{file}.Read(reader);
    // Tracks arrive one after another, so times may fall back where the next begins. Entries at
    // the same time keep the file's order.
    std::ranges::stable_sort(tempos_, {}, &Tempo::time);
    std::ranges::stable_sort(meters_, {}, &Meter::time);
}

std::string_view DroppedMidi::TextOf(const MfxEvent& event) const {
    const bool hasText = event.type == MfxEventType::Text || event.type == MfxEventType::Lyric;
    if (!hasText || !HasBuffer(event.buffer)) return {};
    const Bytes& bytes = buffers_[event.buffer - 1];
    const std::string_view text{reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    // Without a zero, `find` gives `npos` and the whole buffer is the text. The view points into
    // the buffer, not to a copy.
    return text.substr(0, text.find('\0'));
}

bool DroppedMidi::Accepts(const EventKindFilter& filter, const MfxEvent& event) const {
    return filter.Accepts(event, TextOf(event));
}

std::vector<const EventVector*> DroppedMidi::TracksWithEvents(const EventKindFilter& filter) const {
    std::vector<const EventVector*> found;
    for (const EventVector& track : tracks_) {
        const auto accepted = [&](const MfxEvent& event) { return Accepts(filter, event); };
        if (std::ranges::any_of(track, accepted)) found.push_back(&track);
    }
    return found;
}

const EventVector* DroppedMidi::GetNthTrackWithEvents(int n, const EventKindFilter& filter) const {
    const std::vector<const EventVector*> tracks = TracksWithEvents(filter);
    return n >= 0 && n < std::ssize(tracks) ? tracks[n] : nullptr;
}

void DroppedMidi::RescaleEventTimes(int division) {
    for (EventVector& track : tracks_) {
        for (MfxEvent& event : track) {
            event.time = ScaleTicks(event.time, division_, division);
            // An open duration is a mark and not a length, so it must not be scaled.
            if (!event.IsNote() || event.note.duration == kOpenDuration) continue;
            event.note.duration = ScaleTicks(event.note.duration, division_, division);
        }
    }
}

void DroppedMidi::SetCurrentTrack(const EventVector* track) {
    // The index turns the caller's const pointer into a writable one, which `Add` needs. The
    // pointer must therefore be to an element of `tracks_`, not to a copy of a track.
    current_ = track ? &tracks_.at(track - tracks_.data()) : nullptr;
}

HRESULT DroppedMidi::Add(const MfxEvent* event) noexcept {
    if (!event || !current_) return E_POINTER;
    // Growing the list can throw, which must not leave a `noexcept` method.
    return com::Guarded([&] { current_->push_back(*event); });
}

HRESULT DroppedMidi::GetCount(int* count) noexcept {
    if (!count || !current_) return E_POINTER;
    *count = int(current_->size());
    return S_OK;
}

HRESULT DroppedMidi::GetAt(int index, MfxEvent* event) noexcept {
    if (!event || !current_) return E_POINTER;
    if (index < 0 || index >= std::ssize(*current_)) return E_INVALIDARG;
    *event = (*current_)[index];
    return S_OK;
}

HRESULT DroppedMidi::GetBufferFactory(IMfxBufferFactory** factory) noexcept {
    if (!factory) return E_POINTER;
    *factory = com::Ptr<IMfxBufferFactory>{this}.Detach();
    return S_OK;
}

HRESULT DroppedMidi::Create(std::uint32_t size, MfxBuffer* buffer) noexcept {
    if (!buffer) return E_POINTER;
    *buffer = 0;
    return com::Guarded([&] { *buffer = AddBuffer(Bytes(size)); });
}

HRESULT DroppedMidi::CreateCopy(MfxBuffer source, std::uint32_t size, MfxBuffer* buffer) noexcept {
    if (!HasBuffer(source)) return E_INVALIDARG;
    if (const HRESULT result = Create(size, buffer); FAILED(result)) return result;
    // Taken after `Create`, since adding a buffer may move the elements of `buffers_`. The copy is
    // then the last element, and the shorter of the two sizes limits what is copied.
    const Bytes& original = buffers_[source - 1];
    std::copy_n(original.begin(), std::min<std::size_t>(original.size(), size), buffers_.back().begin());
    return S_OK;
}

HRESULT DroppedMidi::GetPointer(MfxBuffer buffer, void** data, std::uint32_t* size) noexcept {
    if (!data || !size) return E_POINTER;
    if (!HasBuffer(buffer)) return E_INVALIDARG;
    *data = buffers_[buffer - 1].data();
    *size = std::uint32_t(buffers_[buffer - 1].size());
    return S_OK;
}

void* DroppedMidi::FindFace(const GUID& iid) noexcept {
    // The base interface has an identifier of its own, which is answered here beside those of the
    // class's interface list.
    return iid == IMfxEventQueue::kIid ? static_cast<IMfxEventQueue*>(this) : Object::FindFace(iid);
}

MfxBuffer DroppedMidi::AddBuffer(Bytes bytes) {
    buffers_.push_back(std::move(bytes));
    return MfxBuffer(buffers_.size());
}
