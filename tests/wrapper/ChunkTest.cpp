/*
 * Tests pin down the chunk, the bytes a host stores for a module, on its way through the stream
 * that the wrapper gives the filter. Each test puts a lambda in `recorder.onStream`, which runs on
 * that stream while the filter saves or loads. Expectations inside the lambdas therefore check the
 * stream itself, and those after them check what the host receives and which calls reached the
 * filter.
 */
#include "tests/wrapper/Fixture.h"

namespace {

using namespace host;

using ModuleChunk = RecordedModule;

// The position starts as 99, so a Seek that fails to report one shows up in the pair, also when
// its result is an error.
std::pair<HRESULT, int> Seek(IStream& stream, std::int64_t move, DWORD origin) {
    ULARGE_INTEGER position{.QuadPart = 99};
    const HRESULT result = stream.Seek({.QuadPart = move}, origin, &position);
    return {result, int(position.QuadPart)};
}

TEST_F(ModuleChunk, IsWhatTheFilterHadWrittenWhenItsSizeWasAsked) {
    Open();
    com::Ptr<IStream> kept;
    recorder.onStream = [&](IStream& stream) {
        EXPECT_EQ(stream.SetSize({.QuadPart = 5000}), S_OK);
        EXPECT_EQ(stream.Write(nullptr, 0, nullptr), S_OK);
        stream.Write("ab", 2, nullptr);
        Seek(stream, 2, STREAM_SEEK_CUR);
        stream.Write("c", 1, nullptr);
        // Seeking this far is allowed, but a byte written there would end at 0x80000000, past the
        // largest signed 32-bit size, so the write must fail and leave the contents alone.
        Seek(stream, 0x7FFFFFFF, STREAM_SEEK_SET);
        EXPECT_EQ(stream.Write("d", 1, nullptr), E_OUTOFMEMORY);
        EXPECT_EQ(Seek(stream, 1, STREAM_SEEK_CUR), std::pair(STG_E_INVALIDFUNCTION, 0x7FFFFFFF));
        Seek(stream, 0, STREAM_SEEK_END);
        kept = com::Ptr<IStream>{&stream};
    };
    const auto chunk = module->As<IPersistentChunk>();
    char room[16] = "...............";
    std::int32_t size = 0;
    // Nothing has been saved yet, so offering room is refused with 1. This call and `Chunk` below
    // must cost the filter a single Save between them.
    EXPECT_EQ(chunk->getChunk(room, &size), 1);
    // The seek from 2 to 4 leaves a gap that reads as zeros. The length is 5, where the last good
    // write ended, and not the 5000 given to SetSize.
    EXPECT_EQ(module->Chunk(), (Bytes{'a', 'b', 0, 0, 'c'}));
    EXPECT_EQ(TakeCalls(), Calls{"Save 0"});

    // The filter may hold on to the stream, but what it writes after Save must not reach the host.
    // The dots from room[5] on show that exactly five bytes were copied.
    kept->Write("late", 4, nullptr);
    EXPECT_EQ(chunk->getChunk(room, &size), 0);
    EXPECT_EQ(size, 5);
    EXPECT_STREQ(room + 4, "c..........");
}

TEST_F(ModuleChunk, IsReadByTheFilterWholeOrNotAtAll) {
    Open();
    recorder.onStream = [](IStream& stream) {
        char text[9] = "";
        EXPECT_EQ(stream.Read(text, 3, nullptr), S_OK);
        // Five bytes are left, so a read of 8 fails as a whole: it copies nothing and does not
        // move, which the text "abc" and the position 3 below confirm.
        EXPECT_EQ(stream.Read(text, 8, nullptr), E_FAIL);
        EXPECT_EQ(stream.Read(text, 0xFFFFFFFF, nullptr), E_FAIL);
        EXPECT_STREQ(text, "abc");

        EXPECT_EQ(Seek(stream, -1, STREAM_SEEK_SET), std::pair(S_OK, 3));
        EXPECT_EQ(Seek(stream, 0, STREAM_SEEK_END), std::pair(S_OK, 8));
        // The move counts as a signed 32-bit number: 0xFFFFFFFC is -4, and 8 - 4 = 4. A move to
        // before the start, as with -1 above, leaves the position where it was.
        EXPECT_EQ(Seek(stream, 0xFFFFFFFC, STREAM_SEEK_CUR), std::pair(S_OK, 4));
        EXPECT_EQ(Seek(stream, 0, 3).first, STG_E_INVALIDFUNCTION);
        EXPECT_EQ(stream.Read(text, 4, nullptr), S_OK);
        EXPECT_STREQ(text, "efgh");

        com::Ptr<ISequentialStream> sequential;
        EXPECT_EQ(stream.QueryInterface(IID_ISequentialStream, sequential.VoidOut()), S_OK);
    };
    // An empty chunk is refused before the filter hears of it, hence the single "Load" for two
    // calls.
    EXPECT_EQ(module->SetChunk({}), 1);
    EXPECT_EQ(module->SetChunk({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}), 0);
    EXPECT_EQ(TakeCalls(), Calls{"Load"});
}

TEST_F(ModuleChunk, IsRefusedWhenTheFilterFails) {
    Open();
    recorder.onStream = [](IStream& stream) { stream.Write("ab", 2, nullptr); };
    // Leaves a good two-byte chunk behind. Once Save fails, that old chunk must not be handed out
    // in its place, even to a caller with room for two bytes.
    module->Chunk();

    recorder.failing = "Save";
    char room[2];
    for (void* data : {static_cast<char*>(nullptr), +room}) {
        std::int32_t size = 2;
        EXPECT_EQ(module->As<IPersistentChunk>()->getChunk(data, &size), 1);
        EXPECT_EQ(size, 0);
    }
    recorder.failing = "Load";
    EXPECT_EQ(module->SetChunk({1}), 1);
}

}  // namespace
