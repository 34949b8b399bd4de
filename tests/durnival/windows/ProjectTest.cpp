#include "tests/durnival/equipment/Project.h"

#include <gmock/gmock.h>

#include "tests/host/Track.h"
#include "tests/host/windows/Plugin.h"
#include "tests/host/windows/ScratchFolder.h"
#include "tests/host/windows/Script.h"

namespace {

using namespace host;

TEST(DurnivalProject, OpensWithAStyleThatTheUserHasToPointOut) {
    const ScratchFolder scratch;
    Project project;
    // Names of its own, because the DLL's libraries last as long as the process.
    project.Add(scratch.Path(), {.name = "Stays"}).Add(scratch.Path(), {.name = "Moves"});
    project.Style(0, "Stays").Chords(0, 960, "F#m7 G/B").Style(1920, "Moves");
    const std::string moved = scratch.Path("elsewhere.sty");
    ASSERT_TRUE(MoveFileA(scratch.Path("Moves.sty").c_str(), moved.c_str()));

    Context context;
    Track track{CreateFilter(kDurnival), context};
    ExpectBox("Error loading style (Error Opening File - CreateFile)", "Unable to load style 'Moves'.", IDYES);
    ExpectFileDialog({moved});
    ASSERT_EQ(track.Load(project.ToBytes()), S_OK);

    const Project saved{track.Save()};
    EXPECT_THAT(saved.Lines(),
                testing::ElementsAre("0 Style Stays", "0 Chord F#m7", "960 Chord G / B", "1920 Style Moves"));
    EXPECT_THAT(saved.state.styles, testing::Contains(FileReference{moved, "Moves"}));
}

}  // namespace
