#include <thread>

#include "shared/ComServer.h"
#include "shared/PageRegistry.h"
#include "tests/kalvex/KalvexTest.h"
#include "tests/standins/StandIns.h"

namespace {

// The version, 220, takes four bytes. Type, handling and quantising follow for the track and then
// for live input, one byte each, then the two masks with the low byte first, so 0x34, 0x12 is
// 0x1234. The last two bytes are the switches, and here the live one comes before the track one.
const Bytes kRecord{220, 0, 0, 0, 4, 18, 19, 2, 1, 6, 0x34, 0x12, 0x78, 0x56, 0, 1};
constexpr SplitSettings kStored{{TrackSplitType::SameNotesUp, NonNoteHandling(18), 19, 0x1234, true},
                                {LiveSplitType::Overlap, NonNoteHandling::Duplicate, 6, 0x5678, false}};

using KalvexSettings = KalvexTest;

TEST_F(KalvexSettings, RoundTripByteForByteAndRefreshTheOpenPage) {
    EXPECT_EQ(track.Save(), (Bytes{220, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1}));
    RegisterPageWindow(standin::Window(1), filter.Get(), this);
    EXPECT_EQ(track.Load(kRecord), S_OK);
    EXPECT_EQ(filter->Settings(), kStored);
    EXPECT_EQ(track.Save(), kRecord);
    // Exactly one message, sent to the registered window, is expected from the load; saving adds
    // none.
    EXPECT_THAT(standin::TakeMessages(),
                testing::ElementsAre(testing::FieldsAre(standin::Window(1), 0x401, 0, 0, true)));
}

TEST_F(KalvexSettings, OlderVersionsReplaceWhatTheyHold) {
    // Version 100 holds only the track's type and handling: 3 and 5 replace the stored values,
    // quantising drops from 19 to 0, and masks, live options and switches stay. Version 200 has no
    // switches, so both come out on, although the stored live one was off. Version 210 keeps all
    // its values.
    const std::pair<Bytes, Bytes> cases[] = {
        {{100, 0, 0, 0, 3, 1, 0, 0, 5, 0, 0, 0}, {220, 0, 0, 0, 3, 5, 0, 2, 1, 6, 0x34, 0x12, 0x78, 0x56, 0, 1}},
        {{200, 0, 0, 0, 1, 2, 3, 0, 5, 6, 7, 8, 9, 10}, {220, 0, 0, 0, 1, 2, 3, 0, 5, 6, 7, 8, 9, 10, 1, 1}},
        {{210, 0, 0, 0, 1, 2, 3, 0, 5, 6, 7, 8, 9, 10, 1, 0}, {220, 0, 0, 0, 1, 2, 3, 0, 5, 6, 7, 8, 9, 10, 1, 0}},
    };
    for (const auto& [old, saved] : cases) {
        // Settings unlike the defaults go in first, so that a kept value can be told from a reset
        // one.
        filter->SetSettings(kStored);
        EXPECT_EQ(track.Load(old), S_OK);
        EXPECT_EQ(track.Save(), saved);
    }
}

TEST_F(KalvexSettings, AFailedLoadSaysWhyChangesNothingAndDoesNotHoldUpPlayback) {
    // The temporary thread is joined at the end of the statement, while the box is still up. If
    // the filter held a lock that playback needs during the prompt, the test would hang here.
    standin::TheSystem().whilePrompting = [&] { std::jthread{[&] { track.Block(0, 9), track.Input(); }}; };
    const auto cutOff = [](int size) { return Bytes(kRecord.begin(), kRecord.begin() + size); };
    const std::pair<Bytes, const char*> cases[] = {{{221, 0, 0, 0}, "Warning: Can not load data - wrong version"},
                                                   {cutOff(9), "Load Error: rI"},
                                                   {cutOff(13), "Load Error: rINT16"},
                                                   {cutOff(15), "Load Error: rB"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(track.Load(bytes), E_FAIL);
        // Fields read before the failure must not reach the settings: even with 15 of 16 bytes
        // present, the defaults remain.
        EXPECT_EQ(filter->Settings(), SplitSettings{});
        EXPECT_THAT(standin::TakeBoxes(),
                    testing::ElementsAre(testing::FieldsAre(text, "Error while loading preset", platform::Icon::None)));
    }
    EXPECT_EQ(filter->Save(nullptr, false), E_FAIL);
    EXPECT_EQ(standin::TakeBoxes().at(0).text, "Error: NULL-Stream");
}

TEST_F(KalvexSettings, AFailedSaveNamesTheFieldThatDidNotFit) {
    struct Short : MemoryStream {
        HRESULT STDMETHODCALLTYPE Write(const void* data, ULONG size, ULONG* written) noexcept override {
            // With room for 9 bytes, the version and five single bytes fit and the sixth fails.
            // With 11, the first mask would end at byte 12.
            if (Contents().size() + size > room) return E_FAIL;
            return MemoryStream::Write(data, size, written);
        }
        std::size_t room = 0;
    };
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "Write Error: wI"}, {9, "Write Error: wC"}, {11, "Write Error: wINT16"}, {15, "Write Error: wB"}};
    for (const auto& [room, text] : cases) {
        Short stream;
        stream.room = room;
        EXPECT_EQ(filter->Save(&stream, true), E_FAIL);
        EXPECT_THAT(standin::TakeBoxes(),
                    testing::ElementsAre(testing::FieldsAre(text, "Error while loading preset", platform::Icon::None)));
    }
}

TEST_F(KalvexSettings, TheFilterAnswersForItsThreeFacesAndNothingElse) {
    using com::kIid;
    const std::pair<GUID, bool> cases[] = {
        {kIid<IUnknown>, true},       {kIid<IMfxEventFilter>, true},
        {kIid<IPersistStream>, true}, {kIid<ISpecifyPropertyPages>, true},
        {kIid<IStream>, false},       {CKalvex::kClassId, false},
    };
    for (const auto& [iid, offered] : cases) {
        com::Ptr<IUnknown> face;
        EXPECT_EQ(filter->QueryInterface(iid, face.VoidOut()), offered ? S_OK : E_NOINTERFACE) << GuidText(iid);
        EXPECT_EQ(bool(face), offered);
    }
}

TEST(Registration, ReportsARegistryThatRefuses) {
    const ComServer server{{CKalvex::kClassId, "filter"}, {CKalvex::kPageClassId, "page"}};
    standin::TheSystem().registryDenied = true;
    EXPECT_EQ(server.Register(), SELFREG_E_CLASS);
    // Nothing is registered yet, so there is nothing to delete and the denied access does no harm.
    // After the successful Register below, the same call fails.
    EXPECT_EQ(server.Unregister(), S_OK);

    standin::TheSystem().registryDenied = false;
    EXPECT_EQ(server.Register(), S_OK);
    standin::TheSystem().registryDenied = true;
    EXPECT_EQ(server.Unregister(), SELFREG_E_CLASS);
}

}  // namespace
