// MIDI data dragged from the host, as tracks of events. It serves one of them as a host's queue would, with texts of
// 8-bit characters, so that the same readers take both. [one thread]
#pragma once

#include <span>

#include "Durnival/data/formats/EventKindFilter.h"
#include "shared/EventList.h"
#include "shared/MemoryStream.h"

class DroppedMidi final : public com::Object<IMfxEventQueue2, IMfxBufferFactory> {
public:
    struct Tempo {
        Tick time;
        double beatsPerMinute;
    };

    struct Meter {
        Tick time;
        int numerator;
        int denominator;  ///< a note value, 4 for quarters
    };

    DroppedMidi() = default;
    /// Throws a `Failure` when the bytes are no Standard MIDI File.
    explicit DroppedMidi(std::span<const std::uint8_t> file);

    /// The file's tracks from the first that has events. A note that never ends has `kOpenDuration`.
    const std::vector<EventVector>& Tracks() const { return tracks_; }
    // Both sorted by time.
    const std::vector<Tempo>& Tempos() const { return tempos_; }
    const std::vector<Meter>& Meters() const { return meters_; }
    /// The file's ticks per quarter note.
    int Division() const { return division_; }

    /// Of a text or lyric event, with its prefix; empty for any other.
    std::string_view TextOf(const MfxEvent& event) const;
    bool Accepts(const EventKindFilter& filter, const MfxEvent& event) const;

    /// The tracks of which the filter takes at least one event.
    std::vector<const EventVector*> TracksWithEvents(const EventKindFilter& filter) const;
    int CountTracksWithEvents(const EventKindFilter& filter) const { return int(TracksWithEvents(filter).size()); }
    /// Null when there are fewer.
    const EventVector* GetNthTrackWithEvents(int n, const EventKindFilter& filter) const;

    /// From the file's division, which stays as it is: a second call scales again.
    void RescaleEventTimes(int division);

    /// The one of `Tracks` that the queue serves, or null.
    void SetCurrentTrack(const EventVector* track);

    // IMfxEventQueue2
    HRESULT STDMETHODCALLTYPE Add(const MfxEvent* event) noexcept override;
    HRESULT STDMETHODCALLTYPE GetCount(int* count) noexcept override;
    HRESULT STDMETHODCALLTYPE GetAt(int index, MfxEvent* event) noexcept override;
    HRESULT STDMETHODCALLTYPE GetBufferFactory(IMfxBufferFactory** factory) noexcept override;

    // IMfxBufferFactory
    HRESULT STDMETHODCALLTYPE Create(std::uint32_t size, MfxBuffer* buffer) noexcept override;
    HRESULT STDMETHODCALLTYPE CreateCopy(MfxBuffer source, std::uint32_t size, MfxBuffer* buffer) noexcept override;
    HRESULT STDMETHODCALLTYPE GetPointer(MfxBuffer buffer, void** data, std::uint32_t* size) noexcept override;

private:
    class Reader;

    void* FindFace(const GUID& iid) noexcept override;
    MfxBuffer AddBuffer(Bytes bytes);
    bool HasBuffer(MfxBuffer buffer) const { return buffer >= 1 && buffer <= buffers_.size(); }

    std::vector<EventVector> tracks_;
    std::vector<Tempo> tempos_;
    std::vector<Meter> meters_;
    std::vector<Bytes> buffers_;  ///< a handle is the index + 1
    EventVector* current_ = nullptr;
    int division_ = 0;
};
