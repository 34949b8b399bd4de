/*
 * Follows a module from its creation to its release, through failures of `initialize`, calls in
 * the wrong order and repeated opening, and then the debug log that all wrappers in the process
 * share. The recording filter lists the calls that reach it, so an empty list proves that a module
 * without a working filter kept calls to itself. After each test the fixture checks that host and
 * filter have everything back. The log tests set the registry before they create a module, because
 * a new wrapper is what opens the log.
 */
#include <fstream>
#include <thread>

#include "shared/Module.h"
#include "tests/host/windows/ScratchFolder.h"
#include "tests/host/windows/Script.h"
#include "tests/wrapper/Fixture.h"

namespace {

using namespace host;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using ModuleLife = RecordedModule;

constexpr char kErrorCaption[] = "Error in Plugin Interface";

/// Every call that a host can make between `initialize` and `terminate`.
void CallEverything(const MidiModule& module) {
    // The same sequence runs on effects that work, failed to start or have ended, so apart from
    // `playAction`, which must return 0 in each state, results are not checked here. What counts
    // is that nothing crashes or stays behind.
    IMidiEffect& effect = module.Effect();
    for (const bool immediate : {false, true}) {
        HostMidiEvent event{.time = 1, .status = 0x90, .immediate = immediate};
        effect.receiveEvent(&event);
        effect.receiveEvent(nullptr);
        EXPECT_EQ(effect.playAction(0, 480, immediate), 0);
    }
    effect.configure(0);
    effect.stopAction(0);
    effect.startAction(0);
    effect.startAction(0);
    // Extreme values on purpose: a loop at the last possible tick, and below a block that ends
    // long before it starts.
    effect.swapAction(kLastTick, kLastTick);
    effect.positAction(0);
    effect.playAction(0, INT32_MIN, 0);
    effect.playAction(0, 480, 1);

    std::int32_t size = 0;
    module.As<IPersistentChunk>()->getChunk(nullptr, &size);
    module.As<IPersistentChunk>()->getChunk(nullptr, nullptr);
    module.SetChunk({1});
    com::Ptr<IPlugView> view;
    module.As<IViewFactory>()->createView(nullptr, nullptr, nullptr);
    // The view is never attached, and is released when this function returns.
    module.As<IViewFactory>()->createView("MFC_VIEW", nullptr, view.Out());
}

// The filter must find in its context the very pointer that a query for IMfxTempoMap gives.
TEST_F(ModuleLife, ConnectsItsFilterAndGivesAllBackAtTerminate) {
    module->Open(context);
    EXPECT_EQ(context.settings, (std::vector{std::pair{31, 1}, {29, 200}}));
    EXPECT_EQ(recorder.context, com::Query<IMfxTempoMap>(recorder.context).Get());
    // Neither event is ever played, so both are still waiting in the module and `terminate` has to
    // give them back to the host.
    module->Receive({{.time = kLastTick, .status = 0x90}, {.status = 0x90, .immediate = true}});

    // The second `terminate` must do nothing. The calls are not taken in between, so another
    // "Disconnect" would show.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Effect().terminate(), 0);
        EXPECT_EQ(recorder.calls, (Calls{"Connect", "Disconnect"}));
        EXPECT_EQ(recorder.filters, 0);
        EXPECT_TRUE(context.IsSettled());
    }
}

// Each case withholds one host interface or makes one step of the filter fail. The effect can
// report an error and yet play: without storage or host information it still passes events on,
// which is what `plays` says.
TEST_F(ModuleLife, SurvivesEachFailureOfInitialize) {
    const struct {
        std::optional<GUID> withheld;
        const char* failing;
        const char* box;
        HRESULT result;
        bool plays;
    } cases[] = {
        {HostMidiEventInterface::kIid, "", nullptr, E_INVALIDARG, false},
        {MasterTrackInfo::kIid, "", nullptr, E_INVALIDARG, false},
        {{}, "IMfxEventFilter", "Unable to query plugin filter core", E_FAIL, false},
        {{}, "Connect", "Unable to connect to tempo map", E_FAIL, false},
        {{}, "IPersistStream", "Unable to connect to plugin storage", E_FAIL, true},
        {HostInfoInterface::kIid, "", "Unable to query host interface", E_INVALIDARG, true},
    };
    // Cleaning up must work both through `terminate` and through the release of a module that was
    // never terminated.
    for (const bool terminates : {true, false}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(&each - cases);
            context.withheld = each.withheld;
            recorder.failing = each.failing;
            module.emplace(product);
            if (each.box) ExpectBox(kErrorCaption, each.box);
            EXPECT_EQ(Effect().initialize(context.Unknown()), each.result);
            CallEverything(*module);
            terminates ? void(Effect().terminate()) : module.reset();

            // `CallEverything` hands over one live event, so a filter that is connected gets
            // exactly one "OnInput" and one that is not gets none.
            EXPECT_EQ(std::ranges::count(TakeCalls(), "OnInput"), each.plays ? 1 : 0);
            EXPECT_EQ(recorder.filters, 0);
            EXPECT_TRUE(context.IsSettled());
        }
    }
}

TEST_F(ModuleLife, SaysSoWhenItsFilterIsNotInstalled) {
    const MidiModule other{kModules[1]};
    ExpectBox(kErrorCaption, "Unable to connect to plugin core");
    EXPECT_EQ(other.Effect().initialize(context.Unknown()), E_FAIL);
    CallEverything(other);
    EXPECT_EQ(other.SetChunk({1}), 1);
    EXPECT_THAT(recorder.calls, IsEmpty());
}

// Four states in turn: before a good `initialize`, opened twice in a row, after `terminate`, and
// released while still open.
TEST_F(ModuleLife, TakesCallsInARudeOrder) {
    HostMidiEvent event{.status = 0x90};
    EXPECT_EQ(Effect().receiveEvent(&event), E_UNEXPECTED);
    EXPECT_EQ(Effect().initialize(nullptr), E_INVALIDARG);
    Effect().terminate();
    CallEverything(*module);
    EXPECT_THAT(recorder.calls, IsEmpty());

    module->Open(context);
    CallEverything(*module);
    TakeCalls();
    // Opening again without `terminate` must let go of the old filter first. `CallEverything` left
    // the transport running, but that state must not carry over: the new filter gets "OnStart 7"
    // with no "OnStop" before it.
    module->Open(context);
    Effect().startAction(7);
    EXPECT_EQ(TakeCalls(), (Calls{"Disconnect", "Connect", "OnStart 7"}));
    EXPECT_EQ(recorder.filters, 1);

    Effect().terminate();
    TakeCalls();
    CallEverything(*module);
    EXPECT_THAT(recorder.calls, IsEmpty());

    module->Open(context);
    CallEverything(*module);
    module.reset();
    EXPECT_EQ(recorder.calls.back(), "Disconnect");
}

// The fixture's first module is created before SetUp names the file, so each test replaces it or
// adds another after setting the registry.
struct ModuleLog : RecordedModule {
    void SetUp() override { registry::WriteText(SuiteKey(), "vst_manual_debug_file", path); }

    /// Also while the module has it open.
    std::string Log() const {
        std::ifstream file{path};
        return {std::istreambuf_iterator<char>{file}, {}};
    }

    // Must be declared before `path`, which is made from it. TearDown releases the module, and so
    // closes the log, before the folder goes.
    const ScratchFolder folder;
    const std::string path = folder.Path("wrapper.log");
};

TEST_F(ModuleLog, IsWrittenWhileTheRegistryAsksAndNoWrapperHasEnded) {
    // The number 2 does not turn the log on, while the text "1" below does, though not before a
    // wrapper has ended.
    registry::WriteNumber(SuiteKey(), "vst_enable_debug", 2);
    module.emplace(product);
    Open();
    registry::WriteText(SuiteKey(), "vst_enable_debug", "1");
    std::optional<MidiModule> second{product};
    Open();
    EXPECT_EQ(Log(), "") << "one attempt, until a wrapper ends";

    // `emplace` ends the old wrapper before it creates the new one, so the registry is read again
    // and this time the log opens.
    second.emplace(product);
    Open();
    // Tempos are in hundredths: 120 beats a minute, then 60 from tick 240. The second half of the
    // 480 ticks is half a beat at one second a beat, hence the 500 ms in the last line expected.
    context.song.tempos = {{0, 12000}, {240, 6000}};
    module->Play({{.status = 0x80}}, 480, 480);
    com::Query<IMfxTempoMap>(recorder.context)->TicksToMsecs(480);
    for (const char* line : {": OpenDebug = ", ": Initialize for plugin 'Trolvane Midi Plug-Ins (VST) Pimbrel'",
                             ": Host: 'Test host'  Version: '1.0'  Build: '7'", ": Unknown VST event: 80",
                             ":   Idx END:  beats=0.500000 (240-480) bpm=6000  spb=1.000000  ms=500.000000"}) {
        EXPECT_THAT(Log(), HasSubstr(line));
    }

    // Any wrapper that ends closes the log for all, so the remaining one writes nothing until a
    // new wrapper opens it again. The file then starts afresh, which is why "Initialize" is gone.
    second.reset();
    Effect().configure(41);
    EXPECT_THAT(Log(), Not(HasSubstr("configure  41")));
    second.emplace(product);
    Effect().configure(42);
    EXPECT_THAT(Log(), HasSubstr("configure  42"));
    EXPECT_THAT(Log(), Not(HasSubstr("Initialize")));
}

// Needs a machine without this folder: the first round expects no log, and creating the folder
// must succeed in the second.
TEST_F(ModuleLife, LogsIntoItsOwnFolderWhenNoFileIsNamedButOnlyIfTheFolderIsThere) {
    constexpr char kFolder[] = "c:\\tmp";
    constexpr char kFile[] = "c:\\tmp\\mfxwrapper.log";
    registry::WriteNumber(SuiteKey(), "vst_enable_debug", 1);
    for (const bool folderIsThere : {false, true}) {
        if (folderIsThere) {
            ASSERT_TRUE(CreateDirectoryA(kFolder, nullptr));
        }
        module.emplace(product);
        Open();
        module.reset();  // closes the log, and lets the next module open it again
        std::ifstream log{kFile};
        EXPECT_EQ(log.is_open(), folderIsThere);
        EXPECT_EQ(
            std::string(std::istreambuf_iterator<char>{log}, {}).find("Initialize for plugin") != std::string::npos,
            folderIsThere);
    }
    // The file has to go first, as only an empty directory can be removed.
    DeleteFileA(kFile);
    RemoveDirectoryA(kFolder);
}

// One thread logs without pause while wrappers come and go beside it, each of them closing the
// shared log when it ends.
TEST_F(ModuleLog, MayBeClosedWhileAnotherWrapperWrites) {
    registry::WriteNumber(SuiteKey(), "vst_enable_debug", 1);
    std::atomic<bool> done = false;
    std::thread playback{[&] {
        while (!done) Effect().positAction(0);
    }};
    for (int round = 0; round < 100; ++round) MidiModule{product};
    // Stays alive to the end, so the log is open for the last line. The other thread is joined
    // before that line is written, so nothing can follow it.
    const MidiModule last{product};
    done = true;
    playback.join();
    Effect().positAction(7);
    EXPECT_THAT(Log(), testing::EndsWith(": CVST_MFX_Wrapper::positAction in (pos=7 startup=1, started=0)\n"));
}

}  // namespace
