#include "VST_MFX_Wrapper/EventConversion.h"

#include "VST_MFX_Wrapper/MfxBufferFactory.h"
#include "VST_MFX_Wrapper/MidiEventQueue.h"
#include "shared/DebugLog.h"

namespace {

constexpr Tick kLiveLength = -1;

/// The host keeps the pressure of channel aftertouch in `data2`, where MIDI has it in the first data byte.
struct HostFields {
    int status;
    Tick time;
    int channel;
    Tick length;
    int data1;
    int data2;
    int data3;
};

HostFields Read(HostMidiEventInterface& host, HostMidiEvent* event) {
    return {host.getStatus(event), host.getTime(event),  host.getChannel(event), host.getLength(event),
            host.getData1(event),  host.getData2(event), host.getData3(event)};
}

void Log(const char* title, const HostFields& event) {
    DEBUG_LOG(" %s event: typ=%x  tm=%d Ch=%d  len=%d:  %d %d %d", title, event.status, event.time, event.channel,
              event.length, event.data1, event.data2, event.data3);
}

MfxData ToShortMessage(const HostFields& event) {
    const bool pressure = event.status == kChannelPressure;
    return {event.time, std::uint8_t(event.status + event.channel), std::uint8_t(pressure ? event.data2 : event.data1),
            std::uint8_t(pressure ? 0 : event.data2)};
}

std::optional<MfxEvent> ToSysxEvent(HostMidiEventInterface& host, HostMidiEvent* event, const HostFields& fields) {
    const int length = host.getSysexLength(event);
    if (length <= 0) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(host.getSysexBytes(event));
    MfxBuffer buffer = 0;
    if (!bytes || FAILED(CMfxBufferFactory::OfModule().CreateFrom({bytes, bytes + length}, length, &buffer))) {
        return std::nullopt;
    }
    MfxEvent sysx = MakeBufferEvent(MfxEventType::Sysx, fields.time, buffer);
    sysx.channel = fields.channel;
    return sysx;
}

OwnedEvent Create(HostMidiEventInterface& host, int status, int data1, int data2, Tick length = 0) {
    return {host.createEvent(status, data1, data2, length), {&host}};
}

OwnedEvent CreateNote(HostMidiEventInterface& host, MfxEvent::Note note) {
    OwnedEvent event = Create(host, kNoteOn, note.key, note.velocity, Tick(note.duration));
    if (event) host.setData3(event.get(), note.releaseVelocity);
    return event;
}

OwnedEvent CreateWheel(HostMidiEventInterface& host, int value) {
    const int low = (value + kWheelCentre) % 128;
    const int high = (value + kWheelCentre) / 128;
    DEBUG_LOG("  Wheel: %d -> %d %d", value, low, high);
    return Create(host, kPitchWheel, low, high);
}

OwnedEvent CreateSysex(HostMidiEventInterface& host, MfxBuffer buffer) {
    const auto bytes = CMfxBufferFactory::OfModule().DataOf(buffer);
    if (!bytes || bytes->empty()) return nullptr;
    return {host.createSysex(bytes->data(), int(bytes->size())), {&host}};
}

/// Still without its time and channel.
OwnedEvent CreateTimed(HostMidiEventInterface& host, const MfxEvent& event) {
    using enum MfxEventType;
    switch (event.type) {
    case Note:
        return CreateNote(host, event.note);
    case KeyAft:
        return Create(host, kKeyPressure, event.keyAft.key, event.keyAft.pressure);
    case Control:
        return Create(host, kControlChange, event.control.number, event.control.value);
    case Patch:
        return Create(host, kProgramChange, event.patch.program, 0);
    case ChanAft:
        return Create(host, kChannelPressure, 0, event.pressure);
    case Wheel:
        return CreateWheel(host, event.wheel);
    case Sysx:
        return CreateSysex(host, event.buffer);
    default:
        return nullptr;
    }
}

bool SendTimed(HostMidiEventInterface& host, const MfxEvent& event) {
    DEBUG_LOG("Mfx2Vst: type=%d  time=%d", int(event.type), event.time);
    const OwnedEvent made = CreateTimed(host, event);
    if (!made) return false;
    host.setTime(made.get(), event.time);
    if (event.IsChannelEvent()) host.setChannel(made.get(), event.channel);
    host.sendTimed(made.get());
    return true;
}

bool SendLive(HostMidiEventInterface& host, const MfxData& data) {
    if (data.status == kActiveSensing) return false;
    DEBUG_LOG("Data2Vst: time=%d  status = %x  data= %d %d", data.time, data.status, data.data1, data.data2);
    const OwnedEvent made = data.Kind() == kChannelPressure
                                ? Create(host, kChannelPressure, 0, data.data1, kLiveLength)
                                : Create(host, data.Kind(), data.data1, data.data2, kLiveLength);
    if (!made) return false;
    host.setData3(made.get(), 0);
    host.setFlag(made.get(), 1);
    host.setChannel(made.get(), data.Channel());
    host.setTime(made.get(), data.time);
    if (IsDebugLogOpen()) Log("Ouput", Read(host, made.get()));
    host.sendLive(made.get());
    return true;
}

}  // namespace

std::optional<MfxEvent> Vst2Mfx(HostMidiEventInterface& host, HostMidiEvent* event) {
    const HostFields fields = Read(host, event);
    Log("Vst2Mfx", fields);
    if (fields.status == kSystemMessage) return ToSysxEvent(host, event, fields);

    MfxEvent converted;
    const MfxData message = ToShortMessage(fields);
    if (message.Kind() != fields.status || !RawToMfxEvent(message, converted)) {
        DEBUG_LOG("Unknown VST event: %x", fields.status);
        return std::nullopt;
    }
    if (converted.IsNote()) {
        converted.note.releaseVelocity = fields.data3;
        converted.note.duration = fields.length;
    }
    if (fields.status == kPitchWheel) DEBUG_LOG(" Wheel: %d %d -> %d", fields.data1, fields.data2, converted.wheel);
    return converted;
}

MfxData Vst2Data(HostMidiEventInterface& host, HostMidiEvent* event) {
    const HostFields fields = Read(host, event);
    DEBUG_LOG(" Vst2Data event: typ=%x  tm=%d  ch= %d  data= %d %d %d  len=%d  immediate=%d", fields.status,
              fields.time, fields.channel, fields.data1, fields.data2, fields.data3, fields.length,
              host.isImmediate(event));
    const MfxData data = ToShortMessage(fields);
    DEBUG_LOG("  converted %sto data= %x %d %d", fields.status == kChannelPressure ? "Aftertouch " : "", data.status,
              data.data1, data.data2);
    return data;
}

int Mfx2Vst(HostMidiEventInterface& host, IMfxEventQueue& output) {
    int sent = 0;
    ForEachInQueue<MfxEvent>(&output, [&](const MfxEvent& event) { sent += SendTimed(host, event); });
    return sent;
}

int Data2Vst(HostMidiEventInterface& host, IMfxDataQueue& output) {
    int sent = 0;
    ForEachInQueue<MfxData>(&output, [&](const MfxData& data) { sent += SendLive(host, data); });
    return sent;
}
