/*
 * Joins the messages of one track into events, appending each event as soon as it is known. A note
 * enters the list at its note-on and gets its length later, while bank, parameter and data halves
 * wait in the channel's state until a program or the second data half completes them. `TakeEvents`
 * hands over the list and clears this state for the next track.
 */
#include "Durnival/data/formats/EventAssembler.h"

#include <utility>

void EventAssembler::Add(const MfxData& message) {
    if (message.IsNoteOn()) return StartNote(message);
    if (message.IsNoteOff()) return EndNote(message);
    if (message.Kind() == kControlChange) return AddController(message);
    if (message.Kind() == kProgramChange) return AddPatch(message);
    if (MfxEvent event; RawToMfxEvent(message, event)) Append(event);
}

EventVector EventAssembler::TakeEvents() {
    for (const MfxEvent& event : events_) {
        // Resets just the queues that the track's notes can have touched, which spares a pass over
        // all channels and keys.
        if (event.IsNote() && IsPatternEvent(event)) OpenNotesOf(event.channel, event.note.key) = {};
    }
    nextOpen_.clear();
    channels_ = {};
    return std::exchange(events_, {});
}

void EventAssembler::StartNote(const MfxData& message) {
    const int index = int(events_.size());
    Append(MakeNoteEvent(message.time, message.Channel(), message.data1, message.data2, kOpenDuration));
    // Other events lengthen `events_` alone, so the links catch up here to keep one entry for each
    // index.
    nextOpen_.resize(events_.size(), kNone);

    OpenNotes& open = OpenNotesOf(message.Channel(), message.data1);
    (open.oldest == kNone ? open.oldest : nextOpen_[open.newest]) = index;
    open.newest = index;
}

void EventAssembler::EndNote(const MfxData& message) {
    OpenNotes& open = OpenNotesOf(message.Channel(), message.data1);
    // A note-off without an open note is ignored.
    if (open.oldest == kNone) return;
    MfxEvent& event = events_[open.oldest];
    event.note.duration = message.time - event.time;
    event.note.releaseVelocity = message.data2;
    open.oldest = nextOpen_[open.oldest];
}

void EventAssembler::AddController(const MfxData& message) {
    Channel& channel = channels_[message.Channel()];
    const int number = message.data1;
    const int value = message.data2;
    switch (number) {
    case kBankMsb:
    case kBankLsb:
        (number == kBankMsb ? channel.bank.msb : channel.bank.lsb) = value;
        return;
    case kRpnMsb:
    case kRpnLsb:
        (number == kRpnMsb ? channel.rpn.msb : channel.rpn.lsb) = value;
        // The last number controller decides whether data entry means an RPN or an NRPN.
        channel.parameterKind = MfxEventType::RPN;
        return;
    case kNrpnMsb:
    case kNrpnLsb:
        (number == kNrpnMsb ? channel.nrpn.msb : channel.nrpn.lsb) = value;
        channel.parameterKind = MfxEventType::NRPN;
        return;
    case kDataEntryMsb:
    case kDataEntryLsb:
        (number == kDataEntryMsb ? channel.data.msb : channel.data.lsb) = value;
        return AddParameterIfComplete(message);
    default:
        return Append(MakeControlEvent(message.time, message.Channel(), number, value));
    }
}

void EventAssembler::AddParameterIfComplete(const MfxData& message) {
    Channel& channel = channels_[message.Channel()];
    if (!channel.parameterKind || channel.data.msb == kNone || channel.data.lsb == kNone) return;
    // The halves may come in either order: 2 and 5 give 2 * 128 + 5 = 261. Both are used up, but
    // the parameter number stays for the next pair.
    const int value = std::exchange(channel.data, {}).Joined();
    Append(channel.parameterKind == MfxEventType::RPN
               ? MakeRpnEvent(message.time, message.Channel(), channel.rpn.Joined(), value)
               : MakeNrpnEvent(message.time, message.Channel(), channel.nrpn.Joined(), value));
}

void EventAssembler::AddPatch(const MfxData& message) {
    // The bank is used up by this program; a later program without a new bank select gets
    // `kNoBank`.
    const Halves bank = std::exchange(channels_[message.Channel()].bank, {});
    const auto add = [&](int number, BankSelect method) {
        Append(MakePatchEvent(message.time, message.Channel(), message.data1, number, method));
    };
    if (bank.msb != kNone && bank.lsb != kNone) return add(bank.Joined(), BankSelect::Both);
    if (bank.msb != kNone) return add(bank.msb, BankSelect::Controller0);
    if (bank.lsb != kNone) return add(bank.lsb, BankSelect::Controller32);
    add(kNoBank, BankSelect::Both);
}
