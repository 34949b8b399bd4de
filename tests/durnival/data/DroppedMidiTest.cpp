/*
 * Checks a MIDI file that arrives as a block of memory and is kept as tracks of events. Dropped
 * builds such a block from hexadecimal track data. The tests then look at what is kept, how tracks
 * are counted by kind of event, how times are rescaled, and how one chosen track is served through
 * the IMfxEventQueue interface.
 */
#include "Durnival/data/formats/DroppedMidi.h"

#include <gmock/gmock.h>

#include "Durnival/data/StyleTrack.h"
#include "shared/BufferAccess.h"
#include "tests/durnival/equipment/ByHand.h"
#include "tests/host/Queues.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// At 96 ticks a quarter.
com::Ptr<DroppedMidi> Dropped(std::initializer_list<std::string> tracks) {
    // The last byte is the high half of the track count. The low half follows with the two bytes
    // of the division.
    Bytes file = ByHand("4D546864 00000006 0001 00");
    file.insert(file.end(), {std::uint8_t(tracks.size()), 0, 96});
    for (const std::string& track : tracks) {
        const Bytes data = ByHand(track + " 00 FF2F00");
        // Only the lowest byte of the length is filled in, so a track must stay below 256 bytes
        // with its end included.
        file.insert(file.end(), {'M', 'T', 'r', 'k', 0, 0, 0, std::uint8_t(data.size())});
        file.insert(file.end(), data.begin(), data.end());
    }
    file.resize(file.size() + 3);  // a block of memory may be longer than its file
    return com::Make<DroppedMidi>(file);
}

// The first track holds only tempo and meter and is dropped, while the empty one between two
// tracks with events stays. Tempos are ordered by time across tracks: 120 at tick 0 comes from the
// second track, 60 at tick 96 from the first. The bank bytes 1 and 5 join the program change as 1
// * 128 + 5 = 133.
TEST(DroppedMidi, KeepsTheTracksFromTheFirstWithEventsAndSortsTempoAndMeter) {
    const auto data = Dropped({"60 FF5103 0F4240  00 FF5804 06031808",
                               "00 FF5103 07A120  00 FF5804 04021808  00 903C64  30 803C20  00 E00050  00 F002 7E F7",
                               "", "00 B10001  00 B12005  00 C10A"});
    EXPECT_THAT(data->Tempos(), ElementsAre(FieldsAre(0, 120.0), FieldsAre(96, 60.0)));
    EXPECT_THAT(data->Meters(), ElementsAre(FieldsAre(0, 4, 4), FieldsAre(96, 6, 8)));
    ASSERT_EQ(data->Tracks().size(), 3u);
    EXPECT_EQ(data->Tracks()[0].back().type, MfxEventType::Sysx);
    EXPECT_THAT(data->Tracks()[2], ElementsAre(MakePatchEvent(0, 1, 10, 133)));

    EXPECT_EQ(data->CountTracksWithEvents(kMusicalKinds), 2);
    EXPECT_EQ(data->CountTracksWithEvents({.note = true}), 1);
    // The bank controllers became part of the patch event and no longer count as controllers.
    EXPECT_EQ(data->CountTracksWithEvents({.controller = true}), 0);
    // The index counts matching tracks from zero, so 1 skips the empty track and lands on the
    // third.
    EXPECT_EQ(data->GetNthTrackWithEvents(1, kMusicalKinds), &data->Tracks()[2]);
    EXPECT_EQ(data->GetNthTrackWithEvents(2, kMusicalKinds), nullptr);
    // Pitch wheel and system exclusive events belong to no flag, so even the filter with all kinds
    // finds nothing.
    EXPECT_EQ(Dropped({"00 E00050  00 F002 7E F7"})->CountTracksWithEvents(kAllKinds), 0);
}

// Each event is counted with only its own flag set and missed with all flags but that one, so a
// flag that took a second kind would show. A plain text that begins with "marker:" counts as a
// marker only if something follows the colon. Events without text give an empty one.
TEST(DroppedMidi, EachKindOfEventIsTakenByItsOwnFlagAlone) {
    using F = EventKindFilter;
    const struct {
        const char* bytes;
        bool F::*flag;
        const char* text = "";
    } cases[] = {
        {"903C64", &F::note},
        {"A03C10", &F::keyAftertouch},
        {"B00764", &F::controller},
        {"D010", &F::channelAftertouch},
        {"C001", &F::patch},
        {"B06500 00 6400 00 0602 00 2600", &F::rpn},
        {"B06300 00 6200 00 0602 00 2600", &F::nrpn},
        {"FF05 'la'", &F::lyric, "la"},
        {"FF01 'Marker:'", &F::plainText, "Marker:"},
        {"FF02 'me'", &F::copyright, "Copyright: me"},
        {"FF03 'Bass'", &F::trackName, "Trackname: Bass"},
        {"FF04 'Tuba'", &F::instrument, "Instrument: Tuba"},
        {"FF06 'A'", &F::marker, "Marker: A"},
        {"FF01 'marker: B'", &F::marker, "marker: B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto data = Dropped({std::string{"00 "} + c.bytes});
        F only, allBut = kAllKinds;
        only.*c.flag = true;
        allBut.*c.flag = false;
        EXPECT_EQ(data->CountTracksWithEvents(only), 1);
        EXPECT_EQ(data->CountTracksWithEvents(allBut), 0);
        EXPECT_EQ(data->TextOf(data->Tracks().at(0).at(0)), c.text);
    }
}

// From 96 to 480 ticks is a factor of 5, so the note at 2 with length 3 moves to 10 with length
// 15. kOpenDuration marks a missing end and is no length, so it is not multiplied.
TEST(DroppedMidi, RescalesFromTheFilesDivisionEachTimeAndLeavesAnOpenNoteOpen) {
    const auto data = Dropped({"02 903C64  03 803C40  00 903E64"});
    data->RescaleEventTimes(480);
    EXPECT_THAT(data->Tracks()[0],
                ElementsAre(MakeNoteEvent(10, 0, 60, 100, 15), MakeNoteEvent(25, 0, 62, 100, kOpenDuration)));
    data->RescaleEventTimes(480);  // the file's division stays, so the times grow again
    EXPECT_THAT(data->Tracks()[0],
                ElementsAre(MakeNoteEvent(50, 0, 60, 100, 75), MakeNoteEvent(125, 0, 62, 100, kOpenDuration)));
    EXPECT_EQ(data->Division(), 96);
}

TEST(DroppedMidi, ServesATrackAsAHostsQueueWould) {
    const auto data = Dropped({"00 903C64", "05 FF01 'Hello'"});
    const auto queue = com::Query<IMfxEventQueue>(data->Unknown());
    int count = 0;
    MfxEvent event{};
    // No track has been chosen yet, and the queue has nothing to count until SetCurrentTrack is
    // called.
    EXPECT_EQ(queue->GetCount(&count), E_POINTER);

    data->SetCurrentTrack(&data->Tracks()[1]);
    EXPECT_EQ(queue->GetAt(-1, &event), E_INVALIDARG);
    EXPECT_EQ(queue->GetAt(1, &event), E_INVALIDARG);
    ASSERT_EQ(queue->GetAt(0, &event), S_OK);
    const BufferAccess buffers = BufferAccess::Open(queue.Get(), false);
    // The buffer holds the closing zero too, hence six characters for "Hello".
    EXPECT_EQ(buffers.ReadText(event.buffer), std::string("Hello", 6));
    EXPECT_EQ(buffers.ReadText(99), std::nullopt);

    MfxBuffer copy = 0;
    // Four bytes leave out the "o" and the closing zero, and TextOf still has to end the text at
    // the right place.
    ASSERT_EQ(data->CreateCopy(event.buffer, 4, &copy), S_OK);
    const MfxEvent added = MakeBufferEvent(MfxEventType::Text, 9, copy);
    // Add appends to the chosen track, which is why the new event turns up in Tracks()[1].
    EXPECT_EQ(queue->Add(&added), S_OK);
    EXPECT_EQ(data->TextOf(data->Tracks()[1].at(1)), "Hell");
}

}  // namespace
