/*
 * Tests the services object that the module hands to its filter as a context: tempo and meter
 * maps, a selection, event queues and a buffer factory. The tests set the host's side through
 * context.song and read the same facts back through the filter's interfaces. How much is answered
 * depends on the stage reached: after initialize alone the lists are empty, after Open the meter
 * map works, and tempo sums need startAction as well. Queues are checked inside onEvents, which
 * runs during module->Block.
 */
#include "tests/wrapper/Fixture.h"

namespace {

using namespace host;

struct ModuleServices : RecordedModule {
    template <class Face>
    com::Ptr<Face> Service() const {
        return com::Query<Face>(recorder.context);
    }
};

TEST_F(ModuleServices, AreAnObjectOfTheirOwnAndOfferASelectionOnlyWhenConfiguredSo) {
    Open();
    EXPECT_EQ(ReferencesOf(*recorder.context), 1u) << "the filter's";
    // COM identity requires one IUnknown address per object, so equal pointers show that the
    // factory and the meter map are a single object.
    EXPECT_EQ(com::Query<IUnknown>(Service<IMfxBufferFactory>().Get()).Get(), Service<IMfxMeterMap>().Get());
    EXPECT_FALSE(Service<IMidiEffect>());
    EXPECT_FALSE(Service<IMfxSelection>());
    Effect().configure(2);
    const auto selection = Service<IMfxSelection>();
    EXPECT_TRUE(selection);
    // The selection is still held here, yet the effect's count stays at 1: keeping a service does
    // not keep the effect alive.
    EXPECT_EQ(ReferencesOf(Effect()), 1u);
}

TEST_F(ModuleServices, AnswerNothingInStartupOrAfterTerminate) {
    Effect().initialize(context.Unknown());
    // Both maps are fetched once and used again after terminate, so they must stay callable with
    // no running effect behind them.
    const auto tempos = Service<IMfxTempoMap>();
    const auto meters = Service<IMfxMeterMap>();
    const auto expectNothing = [&] {
        int a = 0, b = 0, c = 0;
        EXPECT_EQ(tempos->TicksToMsecs(480), 0);
        EXPECT_EQ(tempos->MsecsToTicks(500), 0);
        EXPECT_EQ(tempos->GetTempoCount(), 0);
        EXPECT_EQ(tempos->GetTempoIndexForTime(0), 0);
        EXPECT_EQ(tempos->GetTempoAt(0, &a, &b), E_INVALIDARG);
        EXPECT_EQ(meters->MBTToTicks(2, 1, 0), 0);
        EXPECT_EQ(meters->GetMeterCount(), 0);
        EXPECT_EQ(meters->GetMeterIndexForTime(0), 0);
        EXPECT_EQ(meters->TicksToMBT(0, &a, &b, &c), E_INVALIDARG);
        EXPECT_EQ(meters->GetMeterAt(0, &a, &b, &c), E_INVALIDARG);
    };
    expectNothing();
    // The resolution is known as soon as initialize has run, unlike the lists, and drops to 0
    // after terminate.
    EXPECT_EQ(tempos->GetTicksPerQuarterNote(), 480);

    Effect().configure(0);
    Effect().startAction(0);
    Effect().terminate();
    expectNothing();
    EXPECT_EQ(tempos->GetTicksPerQuarterNote(), 0);
}

TEST_F(ModuleServices, SumUpTheTempoListOncePlaybackHasStarted) {
    context.song.tempos = {{0, 12000}, {960, 6000}, {1920, 24000}};
    Open();
    const auto map = Service<IMfxTempoMap>();
    EXPECT_EQ(map->TicksToMsecs(480), 0);
    Effect().startAction(0);
    // Tempos are hundredths of a beat per minute, so 480 ticks last 500 ms at 12000, 1000 ms at
    // 6000 and 250 ms at 24000. Tick 2400 therefore lies at 1000 + 2000 + 250 = 3250 ms.
    for (const auto& [ticks, msecs] : {std::pair{480, 500}, {960, 1000}, {1440, 2000}, {2400, 3250}, {1, 1}}) {
        EXPECT_EQ(map->TicksToMsecs(ticks), msecs);
    }
    // A host that places no time in its list sums up all of it; a change that it cannot give does not end a stretch.
    const struct {
        std::optional<int> index, unreadable;
        std::int32_t msecs;
    } gaps[] = {{-1, {}, 3250}, {{}, 1, 2250}, {-1, 2, 4000}};
    // With entry 1 unreadable, 12000 runs on to tick 1920: 2000 + 250 = 2250. With entry 2
    // unreadable, 6000 runs on from tick 960: 1000 + 3000 = 4000.
    for (const auto& each : gaps) {
        context.tempoIndex = each.index;
        context.unreadableTempo = each.unreadable;
        EXPECT_EQ(map->TicksToMsecs(2400), each.msecs) << &each - gaps;
    }
    context.tempoIndex = context.unreadableTempo = std::nullopt;
    EXPECT_EQ(map->MsecsToTicks(2000), 1440);
    EXPECT_EQ(map->GetTempoCount(), 3);
    EXPECT_EQ(map->GetTempoIndexForTime(960), 1);
    Tick time = 0;
    int tempo = 0;
    EXPECT_EQ(map->GetTempoAt(1, &time, &tempo), S_OK);
    EXPECT_EQ(std::pair(time, tempo), std::pair(960, 6000));
    EXPECT_EQ(map->GetTempoAt(3, &time, &tempo), E_INVALIDARG);

    const struct {
        std::vector<Context::Tempo> tempos;
        int resolution;
        std::int32_t msecs;
    } extremes[] = {{{{0, 0}}, 480, 0},
                    {{{0, 12000}, {10, 0}}, 480, 0},
                    {{}, 480, 0},
                    {{{0, 12000}}, 0, 0},
                    {{{0, 1}}, 1, INT32_MAX}};
    // A zero tempo makes the whole sum 0, even when earlier ticks had a usable one. The last row
    // comes to 480 beats of 6,000,000 ms, which exceeds 32 bits and is held at INT32_MAX. The song
    // changes without a new startAction, so the map must not keep an old copy.
    for (const auto& each : extremes) {
        context.song.tempos = each.tempos;
        context.song.ticksPerQuarter = each.resolution;
        EXPECT_EQ(map->TicksToMsecs(480), each.msecs) << &each - extremes;
    }
}

TEST_F(ModuleServices, TranslateTheMeterList) {
    context.song.meters = {{1, 3, 2}, {3, 6, 3}, {10, 5, 6}};
    Open();
    const auto map = Service<IMfxMeterMap>();
    using Three = std::array<int, 3>;
    Three got;
    // Measures and beats count from 1, ticks from 0. Two 3/4 measures take 2 * 3 * 480 = 2880
    // ticks, then a 6/8 beat takes 240, so tick 3127 is measure 3, beat 2, tick 7.
    for (const auto& [ticks, place] : {std::pair{0, Three{1, 1, 0}}, {2880 + 240 + 7, {3, 2, 7}}}) {
        EXPECT_EQ(map->TicksToMBT(ticks, &got[0], &got[1], &got[2]), S_OK);
        EXPECT_EQ(got, place);
        EXPECT_EQ(map->MBTToTicks(place[0], place[1], place[2]), ticks);
    }
    EXPECT_EQ(map->GetMeterCount(), 3);
    EXPECT_EQ(map->GetMeterIndexForTime(2880), 1);

    // Measures come back one lower than in the song, and the last entry's 6 comes back as 2. Index
    // 3 fails but still fills the outputs with 0, 4, 2.
    for (int index = 0; const Three& meter : {Three{0, 3, 2}, {2, 6, 3}, {9, 5, 2}, {0, 4, 2}}) {
        EXPECT_EQ(map->GetMeterAt(index, &got[0], &got[1], &got[2]), index < 3 ? S_OK : E_INVALIDARG);
        EXPECT_EQ(got, meter);
        ++index;
    }
}

TEST_F(ModuleServices, LendQueuesThatCheckTheirArguments) {
    Open();
    recorder.onEvents = [](IMfxEventQueue& input, IMfxEventQueue& output) {
        MfxEvent event;
        // The block carries one event, so -1 and 1 are the nearest indexes outside the queue.
        for (const int index : {-1, 1}) EXPECT_EQ(input.GetAt(index, &event), E_INVALIDARG);
        EXPECT_EQ(input.GetAt(0, nullptr), E_POINTER);
        EXPECT_EQ(input.GetCount(nullptr), E_POINTER);
        EXPECT_EQ(output.Add(nullptr), E_POINTER);
        EXPECT_EQ(com::Query<IMfxEventQueue>(&input).Get(), &input);
        EXPECT_FALSE(com::Query<IMfxDataQueue>(&input));
    };
    module->Block(0, 480, {{.status = 0x90}});
    EXPECT_EQ(TakeCalls(), Calls{"OnEvents 0 479"});
}

TEST_F(ModuleServices, TrustOnlyBuffersThatTheyHaveMade) {
    Open();
    com::Ptr<IMfxBufferFactory> factory;
    recorder.onEvents = [&](IMfxEventQueue& input, IMfxEventQueue&) {
        com::Query<IMfxEventQueue2>(&input)->GetBufferFactory(factory.Out());
    };
    module->Block(0, 480, {{.status = 0xF0, .sysex = {1, 2, 3}}});
    // An empty optional means the factory refused the handle, which keeps refusal apart from a
    // valid buffer of size 0.
    const auto bytesOf = [&](MfxBuffer buffer) -> std::optional<Bytes> {
        std::uint8_t* data = nullptr;
        std::uint32_t size = 0;
        if (factory->GetPointer(buffer, reinterpret_cast<void**>(&data), &size) != S_OK) return std::nullopt;
        return Bytes(data, data + size);
    };
    const MfxBuffer sysex = recorder.input.at(0).buffer;
    auto* block = reinterpret_cast<char*>(sysex);
    // The layout is a four-byte tag, a little-endian length and then the data at offset 8. The
    // explicit 11 keeps the zero bytes in the string.
    EXPECT_EQ(std::string(block, 11), std::string("MfxB\3\0\0\0\1\2\3", 11));

    MfxBuffer copy = 0;
    // A copy may be shorter than its source, or longer, in which case the rest is zero.
    for (const Bytes& expected : {Bytes{1, 2}, {1, 2, 3, 0, 0}, {}}) {
        EXPECT_EQ(factory->CreateCopy(sysex, expected.size(), &copy), S_OK);
        EXPECT_EQ(bytesOf(copy), expected);
    }
    // Adding the 8 header bytes to 0xFFFFFFFF in 32 bits would wrap to 7, so the size has to be
    // checked before it is used.
    for (const std::uint32_t size : {0xFFFFFFFFu, 0xFFFFFFF4u, 0x7FFFFFFFu}) {
        EXPECT_EQ(factory->Create(size, &copy), E_OUTOFMEMORY);
        EXPECT_EQ(copy, 0u);
    }

    const char forged[16] = "MfxB\1";
    block[0] = 'x';
    // The forged block has the right tag but did not come from the factory, while sysex did and
    // has lost its tag; both are refused.
    for (const MfxBuffer invalid : {0u, 4u, MfxBuffer(forged), sysex}) EXPECT_EQ(bytesOf(invalid), std::nullopt);

    EXPECT_EQ(ReferencesOf(*factory), 3u) << "the module's, the wrapper's and ours";
    Effect().terminate();
    // Repeating terminate must not release the factory twice: the count goes from 3 to 2 and stays
    // there.
    Effect().terminate();
    EXPECT_EQ(ReferencesOf(*factory), 2u);
}

}  // namespace
