/*
 * Tests the built DLL from outside, as a COM server: its registry entries, whether it agrees to
 * unload, and a filter that turns live notes into a chord and a bass line. Objects live in nested
 * blocks, because the unload checks hold only after the last one has been released.
 */
#include <gmock/gmock.h>

#include "platform/Registry.h"
#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/equipment/Project.h"
#include "tests/host/Track.h"
#include "tests/host/windows/Plugin.h"
#include "tests/host/windows/ScratchFolder.h"

namespace {

using namespace host;
using testing::Contains;

TEST(DurnivalServer, RegistersBothClassesAndUnregistersThem) {
    const auto valueOf = [](const char* id, const char* below = "", const char* name = "") {
        return registry::Read({registry::Root::Classes, std::string{"CLSID\\"} + id + below}, name).text;
    };
    const char* filterId = "{F36C820F-053A-4894-99C8-E0CE85AC5704}";
    const char* pageId = "{0BB41331-5076-4989-816C-0F81A499C219}";
    const Dll dll{DistFile(kDurnival.file)};

    ASSERT_EQ(dll.Call("DllRegisterServer"), S_OK);
    EXPECT_EQ(valueOf(filterId), "Trolvane Midi Plug-Ins Durnival");
    EXPECT_EQ(valueOf(pageId), "Trolvane Midi Plug-Ins Durnival Property Page");
    EXPECT_EQ(valueOf(filterId, "\\InprocServer32", "ThreadingModel"), "Both");
    {
        const auto filter = CreateInstance(kDurnival.classId);
        EXPECT_EQ(dll.Call("DllCanUnloadNow"), S_FALSE);
    }
    EXPECT_EQ(dll.Call("DllCanUnloadNow"), S_OK);
    EXPECT_EQ(dll.Call("DllUnregisterServer"), S_OK);
    // Reading a missing key gives empty text, so the joined string is empty only if both classes
    // are gone.
    EXPECT_EQ(valueOf(filterId) + valueOf(pageId), "");
}

TEST(DurnivalServer, FollowsALiveChordAfterAnotherFilterHasLeftAndThenUnloads) {
    const ScratchFolder scratch;
    Project project;
    project.AddExamples(scratch.Path()).Style(0, "Pop Band");
    project.state.live->chord.quantize = 19;  // to the start of the song, however slow this machine is

    Context context;
    {
        Track track{CreateFilter(kDurnival), context};
        ASSERT_EQ(track.Load(project.ToBytes()), S_OK);
        {
            // Lives only for this block: its end must not take away anything the first filter
            // still needs.
            Track other{CreateFilter(kDurnival), context};
            ASSERT_EQ(other.Load(project.ToBytes()), S_OK);
        }
        track.Start();
        // Keys 50, 53 and 57 are D, F and A, a D minor chord. The notes are consumed, so nothing
        // comes back.
        EXPECT_EQ(track.Input({{0, kNoteOn, 50, 90}, {0, kNoteOn, 53, 90}, {0, kNoteOn, 57, 90}}), LiveData{});

        std::optional<int> bass;
        // Waits at most 500 times 20 ms, about ten seconds, for a bass note. Its key modulo 12
        // must be 2, the root D.
        for (int wait = 0; wait < 500 && !bass; ++wait, Sleep(20)) {
            for (const MfxEvent& event : track.Block(0, 0)) {
                if (event.IsNote() && event.channel == example::kBassChannel) bass = event.note.key % 12;
            }
        }
        EXPECT_EQ(bass, 2);
        EXPECT_THAT(Project{track.Save()}.Lines(), Contains("0 Chord Dm"));
        track.Stop();

        // Released without Disconnect, this one has to take its thread with it.
        com::Query<IMfxEventFilter>(CreateFilter(kDurnival).Get())->Connect(context.Unknown());
    }
    EXPECT_EQ(context.References(), 1u);
    // A delay of zero unloads at once instead of after COM's usual waiting time.
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_EQ(GetModuleHandleA(kDurnival.file), nullptr);
}

}  // namespace
