/*
 * Covers what happens when a saved reference no longer leads straight to a file, and when changed
 * members would be lost. LoadReferenced takes a stored path and name, uses the library, the path
 * or the style folders, and otherwise asks the user, returning the member's name or nothing.
 * CheckUnsavedStyles and CheckUnsavedArpeggios go the other way and write modified members to
 * disk. The user is scripted: answers feed the question boxes, chosenFiles the file dialogs, and
 * Boxes returns the messages shown.
 */
#include "Durnival/data/stored/Recovery.h"

#include "Durnival/data/stored/MemberFiles.h"
#include "Durnival/data/stored/UnsavedMembers.h"
#include "tests/durnival/equipment/StoredFixture.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

using Recovery = StoredFixture;

TEST_F(Recovery, LooksAtTheStoredPathAndThenInTheFoldersInOrder) {
    SaveGlobalOptions({{"C:\\One", "", "C:\\Three", "C:\\Four"}});
    const std::string stored = "D:\\old\\Rock.sty";
    // With no file anywhere, the stored path comes back unchanged.
    EXPECT_EQ(FindStyleFile(stored), stored);
    // The paths go from lowest to highest precedence and the files stay, so each new one has to
    // win over all before it. The empty folder entry yields "\\Rock.sty" and keeps its place in
    // the order.
    for (const char* path :
         {"C:\\Four\\Rock.sty", "C:\\Three\\Rock.sty", "\\Rock.sty", "C:\\One\\Rock.sty", stored.c_str()}) {
        // Indexing alone creates an empty file; only its existence matters here.
        system.files[path];
        EXPECT_EQ(FindStyleFile(stored), path);
    }
    EXPECT_EQ(FindStyleFile("Rock.sty"), "C:\\One\\Rock.sty");
}

TEST_F(Recovery, AFileThatHasMovedKeepsItsNewPathAndAnUnnamedOneGetsTheStoredName) {
    SaveGlobalOptions({{"C:\\Styles"}});
    // The file holds a style without a name, so the stored name "Rock" is given to it.
    system.files["C:\\Styles\\Rock.phr"] = system.files[WriteStyleInto(kFolder, {})];
    EXPECT_EQ(LoadReferenced(kPhraseLibrary, {"D:\\old\\Rock.phr", "Rock"}), "Rock");
    ASSERT_TRUE(findPhraseStyle("Rock"));
    EXPECT_EQ(findPhraseStyle("Rock")->filePath, "C:\\Styles\\Rock.phr");
    // "nowhere" does not exist, but "Rock" is already in the library, so the path is not needed.
    EXPECT_EQ(LoadReferenced(kPhraseLibrary, {"nowhere", "Rock"}), "Rock");
}

TEST_F(Recovery, AsksUntilTheRightFileIsChosen) {
    system.files["D:\\cut.sty"] = {200, 0};
    // One yes for the first question and one after each of four failed attempts: a cancelled
    // dialog, a missing file, a file cut off within its version number, and a style of another
    // name.
    system.answers = {true, true, true, true, true};
    system.chosenFiles = {{},
                          {"D:\\gone.sty"},
                          {"D:\\cut.sty"},
                          {WriteStyleInto(kFolder, {.name = "Jazz"})},
                          {WriteStyleInto(kFolder, {.name = "Rock"})}};
    EXPECT_EQ(LoadReferenced(kStyleLibrary, {"E:\\Rock.sty", "Rock"}), "Rock");

    const std::string again = "Error loading style: Unable do load the style.\n\nDo you want to try again?";
    // The damaged file adds a plain message before its question, which uses up no answer. That
    // makes six boxes for five answers.
    EXPECT_THAT(Boxes(),
                ElementsAre("Error loading style (Error Opening File - CreateFile): Unable to load style 'Rock'.\n\n"
                            "Style not found at path 'E:\\Rock.sty'.\n\nDo you want to manually search for the missing "
                            "style?\nIf you choose 'No' the style will be deleted from the arrangement.",
                            again, again, "loadMissingStyle: Unknown Error - Operation aborted", again,
                            "Error loading style: Style names do not match.\nName in arrangement: Rock\n"
                            "Name of loaded style: Jazz\n\nDo you want to try again?"));
    // The wrongly chosen "Jazz" was loaded for the comparison but must not stay in the library.
    ASSERT_EQ(Libraries().styles.Count(), 1);
    EXPECT_EQ(getStyle(0)->filePath, "D:\\Rock.sty");
}

TEST_F(Recovery, WhatIsGivenUpIsNotAdded) {
    system.files["D:\\cut.phr"] = {200, 0};
    // The file exists but is damaged, so the error is reported and no search is offered.
    EXPECT_FALSE(LoadReferenced(kPhraseLibrary, {"D:\\cut.phr", "Riff"}));
    // An empty path means the style was never saved. No answer is queued, which counts as No, so
    // no file dialog opens.
    EXPECT_FALSE(LoadReferenced(kStyleLibrary, {"", "New"}));
    // Yes opens the dialog, which has no file to return, and No then ends the attempts.
    system.answers = {true, false};
    EXPECT_FALSE(LoadReferenced(kArpeggioLibrary, {"", "Up"}));

    EXPECT_THAT(Boxes(), ElementsAre("Error loading phrase style: Unknown Error - Operation aborted",
                                     StartsWith("Error loading style (Reference to unsaved style in arrangement)"),
                                     StartsWith("Error loading arpeggio (Reference to unsaved arpeggio in"),
                                     StartsWith("Error loading arpeggio: Unable do load the arpeggio.")));
    ASSERT_EQ(system.fileDialogs.size(), 1u);
    EXPECT_EQ(system.fileDialogs[0].filter, "Arpeggio Files (*.arp)|*.arp||");
    EXPECT_FALSE(getStyle(0) || getPhraseStyle(0) || getArpeggio(0));
}

class UnsavedMembers : public StoredFixture {
protected:
    static StyleDat* AddModified(const char* name, const char* path, StyleKind kind = StyleKind::Style) {
        // The member goes to the library of its kind, so an Arpeggio ends up among the arpeggios.
        return addStyle(
            std::make_unique<StyleDat>(StyleDat{.name = name, .kind = kind, .filePath = path, .modified = true}));
    }
};

TEST_F(UnsavedMembers, EachIsSavedWhateverBecomesOfTheOthers) {
    const StyleDat* locked = AddModified("Locked", "");
    const StyleDat* cancelled = AddModified("Cancelled", "");
    const StyleDat* known = AddModified("Known", "D:\\known.sty");
    const StyleDat* fresh = AddModified("Fresh", "");
    AddModified("Untouched", "D:\\untouched.sty")->modified = false;
    system.readOnlyFiles = {"D:\\locked.sty"};
    system.answers = {true};
    // Members without a path are asked for in library order: Locked, Cancelled, Fresh. "Known"
    // already has a path and takes no entry.
    system.chosenFiles = {{"D:\\locked.sty"}, {}, {"D:\\fresh.sty"}};
    CheckUnsavedStyles();

    EXPECT_THAT(Boxes(), ElementsAre("Warning: There are un-saved styles, Do you want to save them now?\n"
                                     " If not saved, the arrangement may not work after re-opening.",
                                     "Error while checking for unsaved styles: Error Opening File - CreateFile"));
    EXPECT_TRUE(system.files.contains("D:\\known.sty"));
    EXPECT_FALSE(system.files.contains("D:\\untouched.sty"));
    EXPECT_EQ(ReadMemberFile(kStyleLibrary, "D:\\fresh.sty")->name, "Fresh");
    EXPECT_EQ(system.fileDialogs.back().initialName, "Fresh");
    // A failed save leaves the style modified although it keeps the path chosen for it; a
    // cancelled dialog changes neither.
    EXPECT_THAT((std::array{locked->modified, cancelled->modified, known->modified, fresh->modified}),
                ElementsAre(true, true, false, false));
    EXPECT_THAT((Texts{locked->filePath, cancelled->filePath, fresh->filePath}),
                ElementsAre("D:\\locked.sty", "", "D:\\fresh.sty"));
}

TEST_F(UnsavedMembers, OneThatIsDeletedWhileItsDialogIsOpenIsPassedOver) {
    AddModified("Doomed", "", StyleKind::Arpeggio);
    system.answers = {true};
    system.chosenFiles = {{"D:\\doomed.arp"}};
    system.whilePrompting = [&] {
        // The hook also runs for the first question, when no dialog has been opened yet. The check
        // delays the deletion until the file dialog is up, after the member was picked for saving.
        if (!system.fileDialogs.empty()) Libraries().arpeggios.Clear();
    };
    CheckUnsavedArpeggios();
    EXPECT_THAT(Boxes(), ElementsAre(StartsWith("Warning: There are un-saved arpeggios,")));
    // The chosen path must not be written, since the style it was meant for is gone.
    EXPECT_FALSE(system.files.contains("D:\\doomed.arp"));
}

}  // namespace
