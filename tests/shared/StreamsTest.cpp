/*
 * Puts values into a memory stream, compares the bytes that result, and has the matching reader
 * take them back. The same stream type also supplies short or malformed input. Such failures go
 * through `com::Guarded`, which hands their text to a callback, so the tests can compare the exact
 * wording.
 */
#include "shared/Streams.h"

#include <gmock/gmock.h>

#include "tests/host/Queues.h"

namespace {

template <class Call>
std::string FailureOf(Bytes bytes, Call call) {
    MemoryStream stream{std::move(bytes)};
    std::string text;
    com::Guarded([&] { call(StreamRef{&stream}); }, [&](const char* failure) { text = failure; });
    return text;
}

// A length is stored low byte first, and a byte of 128 or more counts in full and also says that
// another follows: 389 is 0x85 + 1 * 256. 300 would need the low byte 44, which cannot announce a
// second one, so its prefix is that of 384, the next length that fits. The text must still return
// with 300 characters.
TEST(Streams, TextsOfAnyLengthComeBackWhole) {
    const std::pair<std::size_t, Bytes> prefixes[] = {
        {0, {0}},        {127, {127}},     {128, {128, 0}},         {255, {255, 0}},         {256, {128, 1}},
        {300, {128, 1}}, {389, {0x85, 1}}, {0x8080, {128, 128, 0}}, {0x100FF, {128, 128, 1}}};
    for (const auto& [length, prefix] : prefixes) {
        const std::string text(length, 'x');
        MemoryStream written;
        wS(StreamRef{&written}, text);
        // A number behind the text shows whether the reader stops at the right byte.
        wI(StreamRef{&written}, 77);
        EXPECT_EQ(Bytes(written.Contents().begin(), written.Contents().begin() + std::ssize(prefix)), prefix) << length;

        MemoryStream read{written.Contents()};
        EXPECT_EQ(rS(StreamRef{&read}), text);
        EXPECT_EQ(rI(StreamRef{&read}), 77);
    }
}

TEST(Streams, EventsHaveTheirStoredLayout) {
    // The time takes four bytes, low byte first (258 is 2, 1, 0, 0), and the seventh byte holds
    // the type, which decides what follows.
    const std::pair<MfxEvent, Bytes> cases[] = {
        {MakeNoteEvent(258, 3, 60, 100, 480), {2, 1, 0, 0, 0, 3, 0, 60, 100, 64, 0xE0, 1, 0, 0}},
        {MakeKeyAftEvent(0, 0, 60, 5), {0, 0, 0, 0, 0, 0, 1, 60, 5}},
        {MakeControlEvent(0, 0, 7, 99), {0, 0, 0, 0, 0, 0, 2, 7, 99}},
        {MakePatchEvent(0, 0, 5, 300, BankSelect::Controller32), {0, 0, 0, 0, 0, 0, 3, 5, 2, 44, 1}},
        {MakeChanAftEvent(0, 0, 9), {0, 0, 0, 0, 0, 0, 4, 9}},
        {MakeWheelEvent(0, 0, -2), {0, 0, 0, 0, 0, 0, 5, 0xFE, 0xFF}},
        {MakeNrpnEvent(0, 0, 0x105, 0x203), {0, 0, 0, 0, 0, 0, 7, 5, 1, 3, 2}},
    };
    for (const auto& [event, bytes] : cases) {
        MemoryStream written;
        wEvent(StreamRef{&written}, event);
        EXPECT_EQ(written.Contents(), bytes);
        MemoryStream read{bytes};
        EXPECT_EQ(rEvent(StreamRef{&read}), event);
    }
}

TEST(Streams, AFailureNamesItsPrimitive) {
    EXPECT_EQ(FailureOf({0, 0, 0, 0, 0, 0, 8}, rEvent), "Write Error: rEvent / Load Error: rEvent");
    // A wheel value needs two bytes and only one is left.
    EXPECT_EQ(FailureOf({0, 0, 0, 0, 0, 0, 5, 1}, rEvent), "Write Error: rEvent / Load Error: rShort");
    EXPECT_EQ(FailureOf({}, [](StreamRef s) { wEvent(s, MakeBufferEvent(MfxEventType::Text, 0, 0)); }),
              "Write Error: wEvent / Write Error: wEvent");
    EXPECT_EQ(FailureOf({0x80}, [](StreamRef s) { rS(s); }), "Load Error: rBYTE");
    // The prefix announces 0x7FFFFFFF characters, but one follows.
    EXPECT_EQ(FailureOf({0xFF, 0xFF, 0xFF, 0x7F, 'a'}, [](StreamRef s) { rS(s, "rS"); }), "Load Error: rS");
}

}  // namespace
