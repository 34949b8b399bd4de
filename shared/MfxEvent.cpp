#include "shared/MfxEvent.h"

#include <array>
#include <cstring>

namespace {

using enum MfxEventType;

MfxEvent Blank(MfxEventType type, Tick time, int channel) {
    return {.time = time, .port = 0, .channel = std::uint8_t(channel), .type = type, .note = {}};
}

MfxEvent MakeParameterEvent(MfxEventType type, Tick time, int channel, int number, int value) {
    MfxEvent event = Blank(type, time, channel);
    event.parameter.number = number;
    event.parameter.value = std::int16_t(value);
    return event;
}

std::size_t PayloadSize(MfxEventType type) {
    constexpr std::array<std::size_t, 11> kSizes{7, 2, 2, 4, 1, 2, 4, 4, 4, 4, 4};
    return std::size_t(type) < kSizes.size() ? kSizes[std::size_t(type)] : sizeof(MfxEvent::Note);
}

}  // namespace

bool MfxEvent::operator==(const MfxEvent& other) const {
    return std::memcmp(this, &other, offsetof(MfxEvent, note) + PayloadSize(type)) == 0;
}

MfxEvent MakeNoteEvent(Tick time, int channel, int key, int velocity, std::uint32_t duration) {
    MfxEvent event = Blank(Note, time, channel);
    event.note = {std::uint8_t(key), std::uint8_t(velocity), kDefaultReleaseVelocity, duration};
    return event;
}

MfxEvent MakeKeyAftEvent(Tick time, int channel, int key, int pressure) {
    MfxEvent event = Blank(KeyAft, time, channel);
    event.keyAft = {std::uint8_t(key), std::uint8_t(pressure)};
    return event;
}

MfxEvent MakeControlEvent(Tick time, int channel, int number, int value) {
    MfxEvent event = Blank(Control, time, channel);
    event.control = {std::uint8_t(number), std::uint8_t(value)};
    return event;
}

MfxEvent MakePatchEvent(Tick time, int channel, int program, int bank, BankSelect method) {
    MfxEvent event = Blank(Patch, time, channel);
    event.patch = {std::uint8_t(program), method, std::int16_t(bank)};
    return event;
}

MfxEvent MakeChanAftEvent(Tick time, int channel, int pressure) {
    MfxEvent event = Blank(ChanAft, time, channel);
    event.pressure = pressure;
    return event;
}

MfxEvent MakeWheelEvent(Tick time, int channel, int value) {
    MfxEvent event = Blank(Wheel, time, channel);
    event.wheel = std::int16_t(value);
    return event;
}

MfxEvent MakeRpnEvent(Tick time, int channel, int number, int value) {
    return MakeParameterEvent(RPN, time, channel, number, value);
}

MfxEvent MakeNrpnEvent(Tick time, int channel, int number, int value) {
    return MakeParameterEvent(NRPN, time, channel, number, value);
}

MfxEvent MakeBufferEvent(MfxEventType type, Tick time, MfxBuffer buffer) {
    MfxEvent event = Blank(type, time, 0);
    event.buffer = buffer;
    return event;
}

MfxEvent InitMfxEvent(MfxEventType type, Tick time, int channel) {
    constexpr int kMiddleC = 60;
    switch (type) {
    case KeyAft:
        return MakeKeyAftEvent(time, channel, kMiddleC, 0);
    case Patch:
        return MakePatchEvent(time, channel, 0);
    case Control:
    case ChanAft:
    case Wheel:
    case RPN:
    case NRPN:
        return Blank(type, time, channel);
    default:
        return MakeNoteEvent(time, channel, kMiddleC, 100, 100);
    }
}

bool RawToMfxEvent(const MfxData& raw, MfxEvent& event) {
    switch (raw.Kind()) {
    case kNoteOn:
        event = MakeNoteEvent(raw.time, raw.Channel(), raw.data1, raw.data2, 0);
        return true;
    case kKeyPressure:
        event = MakeKeyAftEvent(raw.time, raw.Channel(), raw.data1, raw.data2);
        return true;
    case kControlChange:
        event = MakeControlEvent(raw.time, raw.Channel(), raw.data1, raw.data2);
        return true;
    case kProgramChange:
        event = MakePatchEvent(raw.time, raw.Channel(), raw.data1);
        return true;
    case kChannelPressure:
        event = MakeChanAftEvent(raw.time, raw.Channel(), raw.data1);
        return true;
    case kPitchWheel:
        event = MakeWheelEvent(raw.time, raw.Channel(), raw.data1 + 128 * raw.data2 - kWheelCentre);
        return true;
    default:
        return false;
    }
}
