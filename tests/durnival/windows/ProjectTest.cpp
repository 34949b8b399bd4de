/*
 * Loads a project whose style file has been moved away, points out the new place when asked, and
 * checks that the saved project keeps its lines and refers to the moved file.
 */
#include "tests/durnival/equipment/Project.h"

#include "tests/durnival/windows/DurnivalPage.h"

namespace {

using namespace host;

TEST_F(DurnivalPage, AProjectOpensWithAStyleThatTheUserHasToPointOut) {
    Project project;
    project.Add(scratch.Path(), {.name = "Stays"}).Add(scratch.Path(), {.name = "Moves"});
    project.Style(0, "Stays").Chords(0, 960, "F#m7 G/B").Style(1920, "Moves");
    const std::string moved = scratch.Path("elsewhere.sty");
    ASSERT_TRUE(MoveFileA(scratch.Path("Moves.sty").c_str(), moved.c_str()));

    // Both answers must stand ready before Load, which stops at the box and then at the file
    // dialog.
    ExpectBox("Error loading style (Error Opening File - CreateFile)", "Unable to load style 'Moves'.", IDYES);
    ExpectFileDialog({moved});
    Load(project);

    const Project saved = Saved();
    EXPECT_THAT(saved.Lines(),
                testing::ElementsAre("0 Style Stays", "0 Chord F#m7", "960 Chord G / B", "1920 Style Moves"));
    EXPECT_THAT(saved.state.styles, testing::Contains(FileReference{moved, "Moves"}));
}

}  // namespace
