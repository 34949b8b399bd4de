#include "shared/MidiOutput.h"

#include "shared/DebugLog.h"

namespace {

constexpr MfxData kActiveSensing{0, 0xFE, 0, 0};

constexpr int Low7(int value) {
    return value & 0x7F;
}
constexpr int High7(int value) {
    return value >> 7 & 0x7F;
}

Tick TimeInBlock(Tick time, Tick blockStart) {
    return std::max(0, ClampTicks(std::int64_t{time} - blockStart));
}

/// Messages of one time and channel.
struct Sender {
    void Send(MidiStatus status, int data1, int data2 = 0) const {
        outputMfxData2Queue(queue, time, status, channel, data1, data2);
    }

    void SendPatch(const MfxEvent::Patch& patch) const {
        if (patch.bank >= 0) {
            const bool both = patch.method == BankSelect::Both;
            if (both) Send(kControlChange, kBankMsb, High7(patch.bank));
            if (patch.method == BankSelect::Controller0) Send(kControlChange, kBankMsb, Low7(patch.bank));
            if (both || patch.method == BankSelect::Controller32) Send(kControlChange, kBankLsb, Low7(patch.bank));
        }
        Send(kProgramChange, patch.program);
    }

    void SendParameter(const MfxEvent::Parameter& parameter, MidiController lsb, MidiController msb) const {
        Send(kControlChange, lsb, Low7(parameter.number));
        Send(kControlChange, msb, High7(parameter.number));
        Send(kControlChange, kDataEntryMsb, High7(parameter.value));
        Send(kControlChange, kDataEntryLsb, Low7(parameter.value));
    }

    void SendValue(const MfxEvent& event) const {
        switch (event.type) {
        case MfxEventType::KeyAft:
            return Send(kKeyPressure, event.keyAft.key, event.keyAft.pressure);
        case MfxEventType::Control:
            return Send(kControlChange, event.control.number, event.control.value);
        case MfxEventType::Patch:
            return SendPatch(event.patch);
        case MfxEventType::ChanAft:
            return Send(kChannelPressure, event.pressure);
        case MfxEventType::Wheel:
            return Send(kPitchWheel, Low7(event.wheel + kWheelCentre), High7(event.wheel + kWheelCentre));
        case MfxEventType::RPN:
            return SendParameter(event.parameter, kRpnLsb, kRpnMsb);
        case MfxEventType::NRPN:
            return SendParameter(event.parameter, kNrpnLsb, kNrpnMsb);
        default:
            return;
        }
    }

    void SendNoteOff(Tick at, int key, int velocity) const {
        outputMfxData2Queue(queue, at, kNoteOff, channel, key, velocity);
    }

    IMfxDataQueue& queue;
    Tick time;
    int channel;
};

}  // namespace

void PendingNoteOffTable::EndAllBy(Tick time) {
    for (auto& channel : entries) {
        for (Entry& entry : channel) entry.end = std::min(entry.end, time);
    }
}

void outputMfxData2Queue(IMfxDataQueue& queue, Tick time, int status, int channel, int data1, int data2) {
    const MfxData data{time, std::uint8_t((status & 0xF0) | (channel & 0x0F)), std::uint8_t(data1),
                       std::uint8_t(data2)};
    queue.Add(&data);
    DEBUG_LOG("outputMfxData2Queue %d - %02x %02x %02x", data.time, data.status, data.data1, data.data2);
}

void OutputMfxEvents(IMfxDataQueue& queue, const EventList& list, Tick blockStart, PendingNoteOffTable* pending,
                     Tick deferralLimit) {
    outputMfxData2Queue(queue, 0, kActiveSensing.Kind(), kActiveSensing.Channel(), 0, 0);
    for (const EventRef& ref : list) {
        if (!ref.keep) continue;
        const Sender sender{queue, TimeInBlock(ref.event.time, blockStart), ref.event.channel % kChannelCount};
        if (!ref.event.IsNote()) {
            sender.SendValue(ref.event);
            continue;
        }
        const MfxEvent::Note note = ref.event.note;
        const Tick end = ClampTicks(std::int64_t{sender.time} + note.duration);
        const bool deferred = pending && end >= deferralLimit;
        if (deferred) {
            // A key has one entry. The note that holds it ends first: some synthesizers count their note-offs.
            PendingNoteOffTable::Entry& owed = pending->entries[sender.channel][Low7(note.key)];
            const Tick owedAt = std::min(TimeInBlock(owed.end, blockStart), sender.time);
            if (owed.pending) sender.SendNoteOff(owedAt, note.key, owed.releaseVelocity);
            owed = {true, note.releaseVelocity, ClampTicks(std::int64_t{ref.event.time} + note.duration)};
        }
        sender.Send(kNoteOn, note.key, note.velocity);
        if (!deferred) sender.SendNoteOff(end, note.key, note.releaseVelocity);
    }
}

void FlushPendingNoteOffs(IMfxDataQueue& queue, PendingNoteOffTable& pending, Tick blockStart, Tick limit) {
    queue.Add(&kActiveSensing);
    Tick time = 0;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        for (int key = 0; key < kKeyCount; ++key) {
            PendingNoteOffTable::Entry& owed = pending.entries[channel][key];
            if (!owed.pending || owed.end > limit) continue;
            time = TimeInBlock(owed.end, blockStart);
            outputMfxData2Queue(queue, time, kNoteOff, channel, key, owed.releaseVelocity);
            owed.pending = false;
        }
    }
    if (!std::exchange(pending.sustainReset, false)) return;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        outputMfxData2Queue(queue, time, kControlChange, channel, kSustainPedal, 0);
    }
}
