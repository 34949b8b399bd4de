/*
 * Checks the path of a MIDI file in both directions. MidiFile reads the bytes and calls a
 * MidiListener for each thing it finds, EventAssembler joins the raw messages into notes, patches
 * and parameters, and MidiWriter turns such events back into bytes. Recorder is the listener of
 * these tests: it writes the calls down as text and passes the messages on to an assembler.
 */
#include "Durnival/data/formats/MidiFile.h"

#include <gmock/gmock.h>

#include "Durnival/data/formats/EventAssembler.h"
#include "Durnival/data/formats/MidiWriter.h"
#include "tests/durnival/data/Fixtures.h"

namespace {

using namespace fixture;
using testing::ElementsAre;

// The seldom meta events, and the end of each track, go to a text of their own, so that the main
// log stays short enough to compare as a whole.
struct Recorder final : MidiListener {
    void Header(int division) override { log += Format("%d", division); }
    void TrackStart() override { log += " ["; }
    void TrackEnd() override { log += " ]"; }
    void Message(const MfxData& message) override {
        log += Format(" %d:%02X,%d,%d", message.time, message.status, message.data1, message.data2);
        assembler.Add(message);
    }
    void Text(Tick time, MetaType type, std::string_view text) override {
        log += Format(" %d:text%d=", time, int(type)).append(text);
    }
    void TimeSignature(Tick time, int top, int bottom) override { log += Format(" %d:%d/%d", time, top, bottom); }
    void Tempo(Tick time, double beatsPerMinute) override { log += Format(" %d:%gbpm", time, beatsPerMinute); }
    void SystemExclusive(Tick time, std::span<const std::uint8_t> bytes) override {
        log += Format(" %d:", time);
        for (const int byte : bytes) log += Format("%02X", byte);
    }
    void SequenceNumber(Tick time, int number) override { rare += Format(" %d:#%d", time, number); }
    void ChannelPrefix(Tick time, int channel) override { rare += Format(" %d:ch%d", time, channel); }
    void EndOfTrack(Tick time) override { rare += Format(" %d:end", time); }
    void SmpteOffset(Tick time, std::span<const std::uint8_t, 5> offset) override {
        rare += Format(" %d:%dh%d", time, offset[0], offset[4]);
    }
    void KeySignature(Tick time, int sharps, int mode) override { rare += Format(" %d:key%d,%d", time, sharps, mode); }
    // Takes the first byte, so an event that arrives here must carry at least one.
    void OtherMeta(Tick time, MetaType type, std::span<const std::uint8_t> data) override {
        rare += Format(" %d:%02X=%d", time, int(type), data[0]);
    }

    std::string log;
    std::string rare;
    EventAssembler assembler;
};

// The events are still in the assembler of the returned recorder, for the caller to take.
Recorder Record(const Bytes& file) {
    Recorder recorder;
    MidiFile{file}.Read(recorder);
    return recorder;
}

// "3E50" has no status byte and still counts as a note on channel 1 after the marker, and "3C00"
// does so after the exclusive message. The delta 8100 is 1 * 128 + 0 = 128 ticks. Zeros behind a
// text are cut off, so four bytes give just "A". A program change has a single data byte, so "06"
// alone repeats it.
TEST(MidiFile, RunningStatusOutlivesMetaAndExclusiveEvents) {
    EXPECT_EQ(
        Record(MidiTracks(
                   {"00FF5103 07A120  00FF5804 06031808  00FF7F01 00  00FF2000",
                    "00 913C64  8100 FF0604 'A' 000000  00 3E50  01 F002 7EF7  00 3C00  00 F70243F7  00 C105  01 06"}))
            .log,
        "96 [ 0:120bpm 0:6/8 ] [ 0:91,60,100 128:text6=A 128:91,62,80 129:F07EF7 129:91,60,0 129:C1,5,0 130:C1,6,0 ]");
}

// The sequence number 01 02 is 258, and FD is the signed byte -3, three flats. A channel prefix
// without data and the event of type 7F leave no entry.
TEST(MidiFile, ReportsTheRarerMetaEvents) {
    const Bytes file = MidiTracks(
        {"00FF0002 0102  00FF2001 09  00FF2000  00FF5405 0102030405  01FF5902 FD01  00FF7F01 00  01FF2101 07"});
    EXPECT_EQ(Record(file).rare, " 0:#258 0:ch9 0:1h5 1:key-3,1 2:21=7 2:end");
}

// The velocity byte 80 is above 127 and is held there. The track claims 12 bytes, of which the
// last four are padding behind its end, and reading must stop exactly at "MORE".
TEST(MidiFile, ToleratesOverflowedDataAndPaddingAndStopsBehindTheTracks) {
    const Bytes bytes = Hex("'MThd' 00000006 0000 0001 0060 'MTrk' 0000000C 00903C80 00FF2F00 00000000 'MORE'");
    Recorder recorder;
    MidiFile file{bytes};
    file.Read(recorder);
    EXPECT_EQ(recorder.log, "96 [ 0:90,60,127 ]");
    EXPECT_EQ(file.ReadTag(), "MORE");
}

TEST(MidiFile, AnEndOfTrackEndsATrackThatClaimsMoreThanTheFileHolds) {
    const std::string track = "00 903C64  60 803C40  00FF2F00";
    for (const int overstatement : {1, 50}) {
        const Bytes file =
            Hex(Format("'MThd' 00000006 0001 0001 0060 'MTrk' %08zX", Hex(track).size() + overstatement) + track);
        EXPECT_EQ(Record(file).log, "96 [ 0:90,60,100 96:80,60,64 ]") << overstatement;
    }
    // Without an end of track, the claimed length of 16 bytes leads past the end of the file, and
    // that is an error.
    EXPECT_EQ(ErrorOf([&] { Record(Hex("'MThd' 00000006 0001 0001 0060 'MTrk' 00000010 00903C64 60")); }),
              "failure: EOF - read buffer");
}

// The texts are compared letter by letter, since "Tklen" and "tklen" name different cases: a delta
// time that runs past the track, and an event that does. The delta 8880808000 is 2^31 and too
// large by itself, while 87FFFFFF7F is 2^31 - 1 and passes until the next tick is added. Running
// status ends with its track, so "3C00" at the start of the second one is unknown.
TEST(MidiFile, NamesWhatIsDamaged) {
    const std::string head = "'MThd' 00000006 0001 0001 0060";
    const std::pair<Bytes, std::string> cases[]{
        {Hex("'RIFF'"), "MThd"},
        {Hex("'MThd' 0000"), "EOF - read long"},
        {Hex("'MThd' 00000007"), "Header Len"},
        {Hex("'MThd' 00000006 0003"), "Format"},
        {Hex("'MThd' 00000006 0001 00"), "EOF - read short"},
        {Hex("'MThd' 00000006 0001 0001 0000"), "Division"},
        {Hex("'MThd' 00000006 0001 0001 E728"), "Division"},
        {Hex(head + "'XTrk'"), "MTrk"},
        {Hex(head + "'MTrk' FFFFFFFF 00903C64"), "EOF - read buffer"},
        {Hex(head + "'MTrk' 00000001 8100"), "Tklen"},
        {Hex(head + "'MTrk' 00000001 0090"), "tklen"},
        {MidiTracks({"8880808000 C000"}), "Delta Time"},
        {MidiTracks({"87FFFFFF7F C000 01 00"}), "Delta Time"},
        {MidiTracks({"00 903C64", "00 3C00"}), "Unkown Event"},
        {MidiTracks({"00 F8"}), "Meta Error"},
        {MidiTracks({"00 F000"}), "Incomplete SysX"},
        {MidiTracks({"00 F0017E"}), "Incomplete SysX"},
        {MidiTracks({"00 FF01 FFFFFF7F"}), "EOF - read buffer"},
        {MidiTracks({"00 FF5102 0000"}), "META_TEMPO != 3"},
        {MidiTracks({"00 FF5801 04"}), "META_TIMESIG != 4"},
        {MidiTracks({"00 FF5804 041F1808"}), "Meter"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { Record(c.first); }), "failure: " + c.second);
}

MfxEvent Note(Tick time, int channel, int velocity, std::uint32_t duration, int release) {
    MfxEvent event = MakeNoteEvent(time, channel, 60, velocity, duration);
    event.note.releaseVelocity = release;
    return event;
}

// Of two notes open on the same key, the one that began first ends first: the off at 10 closes the
// note from 0, and the one at 20 the note from 1. A note-on with velocity 0 ends a note with
// release 0. An end without a note is ignored, and the note on channel 1 stays open with release
// 64.
TEST(EventAssembler, JoinsMessagesIntoEvents) {
    using enum BankSelect;
    // A bank is used up by the next program change on its channel, so program 11 has none. A
    // parameter takes the time of its low data byte: 2 * 128 + 0 = 256 at tick 1. Data without a
    // chosen parameter is dropped, and so is the high byte 03, whose low byte does not come before
    // another parameter is chosen.
    const std::pair<const char*, EventVector> cases[]{
        {"00 803C00  00 903C01  01 903C02  01 913C03  08 803C20  0A 903C00  00 803C00  01 903C04  01 803C05",
         {Note(0, 0, 1, 10, 32), Note(1, 0, 2, 19, 0), Note(2, 1, 3, kOpenDuration, 64), Note(21, 0, 4, 1, 5)}},
        {"00 B00001  00 2005  00 C00A  00 0B  00 B02005  00 C00C  00 B00002  00 C00D",
         {MakePatchEvent(0, 0, 10, 133), MakePatchEvent(0, 0, 11), MakePatchEvent(0, 0, 12, 5, Controller32),
          MakePatchEvent(0, 0, 13, 2, Controller0)}},
        {"00 B9007F  00 B00008  00 C900  00 C001",  // a bank stays with its channel
         {MakePatchEvent(0, 9, 0, 127, Controller0), MakePatchEvent(0, 0, 1, 8, Controller0)}},
        {"00 B00602  00 2600", {}},
        {"00 B06500  00 6401  00 0602  01 2600  00 0603  01 6301  00 6208  00 0640  00 2601",
         {MakeRpnEvent(1, 0, 1, 256), MakeNrpnEvent(2, 0, 136, 8193)}},
        {"00 B06402  00 0600  00 2605", {MakeRpnEvent(0, 0, 2, 5)}},
        {"00 A23C09  00 D207  00 E20000  00 7F7F  00 B20750",
         {MakeKeyAftEvent(0, 2, 60, 9), MakeChanAftEvent(0, 2, 7), MakeWheelEvent(0, 2, -8192),
          MakeWheelEvent(0, 2, 8191), MakeControlEvent(0, 2, 7, 80)}},
    };
    for (const auto& [track, events] : cases)
        EXPECT_EQ(Record(MidiTracks({track})).assembler.TakeEvents(), events) << track;
}

// Taking the events closes the track. The program change that follows gets no bank, and the note
// end finds nothing to close.
TEST(EventAssembler, ForgetsOpenNotesAndBanksWithTheTrack) {
    EventAssembler assembler = Record(MidiTracks({"00 903C64  00 B00001"})).assembler;
    assembler.TakeEvents();
    assembler.Add({0, kProgramChange, 3, 0});
    assembler.Add({5, kNoteOff, 60, 0});
    EXPECT_THAT(assembler.TakeEvents(), ElementsAre(MakePatchEvent(0, 0, 3)));
}

// The note comes first but ends at 480, so its end is written after the events at 240 and ahead of
// the wheel. A wheel of -1 is sent as 8191, the bytes 7F 3F. The text at -5 moves to 0, the open
// note gets no end, and the first EndTrack leaves no track behind.
TEST(MidiWriter, WritesEventsInOrderOfTimeAndLeavesOutEmptyTracks) {
    MidiWriter writer;
    writer.EndTrack();
    writer.AddTimeSignature(0, 6, 8, 24, 8);
    writer.AddTempo(0, 600'000);
    writer.AddText(-5, MetaType::Marker, "Go");
    writer.EndTrack();
    for (const MfxEvent& event :
         {Note(0, 1, 100, 480, 3), MakePatchEvent(240, 1, 5, 133), MakeNrpnEvent(240, 1, 136, 257),
          MakeWheelEvent(480, 1, -1), Note(480, 2, 90, kOpenDuration, 0)}) {
        writer.AddEvent(event);
    }
    // The second track is written without an EndTrack call of its own.
    EXPECT_EQ(writer.Write(96), MidiTracks({"00FF5804 06031808  00FF5103 0927C0  00FF0602'Go'",
                                            "00 913C64  8170 B10001  00 B12005  00 C105"
                                            " 00 B16208  00 B16301  00 B10602  00 B12601"
                                            " 8170 813C03  00 E17F3F  00 923C5A"}));
}

}  // namespace
