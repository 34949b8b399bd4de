#include <gmock/gmock.h>

#include <cstring>

#include "shared/BufferAccess.h"
#include "shared/HostContext.h"
#include "tests/host/Context.h"
#include "tests/host/Queues.h"
#include "tests/standins/StandIns.h"

namespace {

TEST(HostContext, HoldsWhatTheHostOffersAndGivesEveryReferenceBack) {
    host::Context context;
    context.inputOffset = 25;
    context.offline = true;
    context.offersMeterMap = false;

    HostContext bound;
    bound.Bind(context.Unknown());
    bound.Bind(context.Unknown());
    EXPECT_EQ(bound.TicksPerQuarter(), 480);
    EXPECT_EQ(bound.HostInputOffset, 25);
    EXPECT_TRUE(bound.offline);
    EXPECT_FALSE(bound.meterMap);
    EXPECT_FALSE(bound.CreateDocument());

    bound.ReleaseAll();
    bound.ReleaseAll();
    EXPECT_EQ(context.References(), 1u);
    EXPECT_EQ(bound.TicksPerQuarter(), kNoResolution);
}

TEST(HostContext, ReportsADocumentFactoryThatFails) {
    struct Failing : com::Embedded<DocumentFactory> {
        HRESULT CreateInstance(IUnknown*, const GUID&, void**) override { return E_FAIL; }
    } factory;
    HostContext bound;
    bound.Bind(&factory);
    EXPECT_FALSE(bound.CreateDocument());
    EXPECT_EQ(standin::TakeBoxes().at(0).text, "DocumentFactory->CreateInstance Error: erg=-2147467259, doc=0");
}

/// A host whose tempo map also lists one instrument with one named key.
struct OneInstrument : com::Embedded<IMfxTempoMap, HostInstrumentList>, HostInstruments, HostInstrument {
    HRESULT QueryInterface(const GUID& iid, void** out) noexcept override { return Embedded::QueryInterface(iid, out); }
    ULONG AddRef() noexcept override { return Embedded::AddRef(); }
    ULONG Release() noexcept override { return Embedded::Release(); }

    // clang-format off
    std::int32_t TicksToMsecs(Tick) override { return 0; }
    Tick MsecsToTicks(std::int32_t) override { return 0; }
    int GetTicksPerQuarterNote() override { return 0; }
    int GetTempoIndexForTime(Tick) override { return 0; }
    int GetTempoCount() override { return 0; }
    HRESULT GetTempoAt(int, Tick*, int*) override { return E_NOTIMPL; }
    HRESULT Slot4() override { return E_NOTIMPL; }
    HRESULT GetFirstCollection(HostInstruments** out) override { *out = this; AddRef(); return S_OK; }
    HRESULT GetSecondCollection(HostInstruments** out) override { return GetFirstCollection(out); }
    HRESULT GetCount(int* count) override { *count = 1; return S_OK; }
    HRESULT GetAt(int, HostInstrument** out) override { *out = this; AddRef(); return S_OK; }
    HRESULT GetName(char* name, int size) override { std::strncpy(name, "Kit", size); return S_OK; }
    HRESULT GetKeyNameCount(int* count) override { return GetCount(count); }
    HRESULT GetKeyName(int, char* name, int size) override { std::strncpy(name, "Kick", size); return S_OK; }
    // clang-format on
};

TEST(HostContext, ReadsInstrumentNamesAndPadsOnlyTheFirstCollection) {
    OneInstrument sequencer;
    HostContext bound;
    bound.Bind(sequencer.Unknown());
    const InstrumentNames padded = ReadInstrumentNames(bound, InstrumentCollection::First).at(0);
    EXPECT_EQ(padded.name, "Kit");
    EXPECT_EQ(padded.keyNames.back(), "Unnamed 127");
    EXPECT_THAT(ReadInstrumentNames(bound, InstrumentCollection::Second).at(0).keyNames, testing::ElementsAre("Kick"));
    bound.ReleaseAll();
    EXPECT_EQ(sequencer.References(), 1u);
}

TEST(BufferAccess, WritesWideTextAndReadsEitherWidth) {
    host::BufferFactory buffers;
    host::EventQueue queue{{}, &buffers};
    const MfxEvent text = MakeTextEvent(7, "a\xE4", BufferAccess::Open(&queue, false));
    EXPECT_EQ(buffers.BytesOf(text.buffer), (Bytes{'a', 0, 0xE4, 0}));
    EXPECT_EQ(BufferAccess::Open(&queue, true).ReadText(text.buffer), "a\xE4");
    EXPECT_EQ(BufferAccess::Open(&queue, false).ReadText(text.buffer)->size(), 4u);
    EXPECT_EQ(BufferAccess::Open(&queue, true).ReadText(99), std::nullopt);
    EXPECT_EQ(buffers.References() + queue.References(), 2u);

    host::EventQueue withoutBuffers;
    EXPECT_EQ(MakeTextEvent(7, "a", BufferAccess::Open(&withoutBuffers, true)),
              MakeBufferEvent(MfxEventType::Text, 7, 0));
}

}  // namespace
