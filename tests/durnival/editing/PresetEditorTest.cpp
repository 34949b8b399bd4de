/*
 * Drives the preset editor as a page would: lists are built with List, choices are made by entry
 * number, and values change through Change or are taken back with Revert. An entry number refers
 * to the list that the editor built last, so List has to come before a choice. Presets and
 * patterns are shared by all pages, and the tests therefore change them behind the editor's back,
 * through a second editor or the library, and check that it neither loses its place nor revives
 * something deleted.
 */
#include "Durnival/ui/editing/PresetEditor.h"

#include "Durnival/ui/commands/PresetCommands.h"
#include "tests/durnival/equipment/StoredFixture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Starts with the preset First under edit and a list already built, so that tests can choose
// entries at once.
struct PresetEditing : StoredFixture {
    PresetEditing() {
        editor.Create("First");
        editor.List();
    }

    void SetNoteLength(double percent) {
        editor.Change([&](ArpPreset& preset) { preset.noteLength = percent; });
    }

    StyleDat* runs = addStyle(std::make_unique<StyleDat>(example::Runs()));
    StyleDat* horns = addStyle(std::make_unique<StyleDat>(example::Horns()));
    PresetEditor editor;
};

TEST_F(PresetEditing, NoTwoPresetsGetOneName) {
    SetNoteLength(50);
    // The copy takes over the values and becomes the edited preset, so the later calls act on
    // Second.
    EXPECT_TRUE(editor.Duplicate("Second"));
    EXPECT_EQ(editor.Edited()->noteLength, 50);
    EXPECT_FALSE(editor.Create("First"));
    EXPECT_FALSE(editor.Duplicate("Second"));
    EXPECT_FALSE(editor.Rename("First"));
    // A preset may be given the name it already has; only the name of another one is refused.
    EXPECT_TRUE(editor.Rename("Second"));
    EXPECT_THAT(PresetNames(), ElementsAre("First", "Second"));

    PresetEditor otherPage;
    otherPage.List();
    otherPage.ChoosePreset(1);
    otherPage.Rename("Third");
    otherPage.Create("Second");
    // Since the other page has renamed this preset and used its old name for a new one, Revert
    // must leave the name alone, or two presets would be called Second.
    editor.Revert();
    EXPECT_THAT(PresetNames(), ElementsAre("First", "Third", "Second"));
}

// Pattern entries show the variation number plus one, so variation 7 reads "8 - Up" and entry 0
// stores 7. Phrase entries count positions: the second track also has variation 7 but reads "2 -
// Brass" and stores 1.
TEST_F(PresetEditing, ThePatternListStandsForVariationsAndThePhraseListForPositions) {
    runs->tracks[0]->variation = horns->tracks[1]->variation = 7;
    runs->tracks[1]->name = "";
    editor.ChoosePattern(0);
    EXPECT_THAT(editor.List().variations, FieldsAre(ElementsAre("8 - Up", "2 - (no name)"), -1));
    editor.ChooseVariation(0);
    EXPECT_EQ(editor.Edited()->patternVariation, 7);
    EXPECT_EQ(editor.List().variations.selection, 0);

    editor.Change([](ArpPreset& preset) { preset.notesSource = ArpNotesSource::PhraseWithHostChords; });
    editor.ChoosePhraseStyle(0);
    EXPECT_THAT(editor.List().phraseTracks, FieldsAre(ElementsAre("1 - Brass", "2 - Brass"), -1));
    editor.ChoosePhraseTrack(1);
    EXPECT_EQ(editor.Edited()->phraseTrack, 1);

    horns->tracks.clear();
    // The list built last still offers two tracks, so this choice meets an entry whose track no
    // longer exists.
    editor.ChoosePhraseTrack(0);
    EXPECT_THAT(editor.List().phraseTracks, FieldsAre(ElementsAre("(no tracks in loaded style)"), -1));
    Libraries().phrases.Clear();
    EXPECT_THAT(editor.List().phraseStyles, FieldsAre(ElementsAre("(no phrase style loaded)"), 0));
}

TEST_F(PresetEditing, RevertNeverBringsBackADeletedMember) {
    editor.ChoosePattern(0);
    editor.ChoosePhraseStyle(0);
    editor.KeepValues();
    SetNoteLength(50);
    // The kept values still refer to both old members. After Revert the pattern must be the
    // replacement and the phrase style null, while the plain note length does return to 100.
    const StyleDat* next = Libraries().arpeggios.Replace(runs, std::make_unique<StyleDat>(example::Runs()));
    Libraries().phrases.Clear();
    editor.List();
    editor.Revert();
    EXPECT_EQ(editor.Edited()->noteLength, 100);
    EXPECT_EQ(editor.Edited()->pattern, next);
    EXPECT_EQ(editor.Edited()->phraseStyle, nullptr);
}

TEST_F(PresetEditing, AnEntryKeepsItsMeaningWhenAnotherPageSortsOrDeletes) {
    for (const char* name : {"\xC4", "First 2", "a"}) editor.Create(name);
    editor.List();
    SortPresets(NameOrder::Descending);
    EXPECT_THAT(PresetNames(), ElementsAre("\xC4", "a", "First 2", "First"));
    // Entry 0 was First when this editor built its list, and still means First although the sort
    // has put another preset on top.
    editor.ChoosePreset(0);
    EXPECT_EQ(editor.Edited()->name, "First");

    DeletePresets({"First", "a", "Unknown"});
    EXPECT_EQ(editor.Edited(), nullptr);
    // Entry 3 stood for the preset "a", which is deleted by now, so nothing gets selected.
    editor.ChoosePreset(3);
    EXPECT_EQ(editor.Edited(), nullptr);
}

TEST_F(PresetEditing, AnImportReplacesTheEditedPresetAndAFailedExportLeavesTheFile) {
    // One answer for each of the three dialogs: an export, an export that fails and an import, all
    // on the same path.
    system.chosenFiles.assign(3, {"D:\\a.apf"});
    SetNoteLength(50);
    ExportPresets({"First"}, nullptr);
    SetNoteLength(70);
    system.diskFull = true;
    ExportPresets({"First"}, nullptr);
    EXPECT_THAT(Boxes(), ElementsAre("INFO: Unknown Error - Operation aborted"));

    EXPECT_TRUE(ImportPresets(nullptr));
    SetNoteLength(90);
    // The import brought back 50 from the first export and made it the value that Revert returns
    // to; otherwise the result would be the initial 100.
    editor.Revert();
    EXPECT_THAT(PresetNames(), ElementsAre("First"));
    EXPECT_EQ(editor.Edited()->noteLength, 50);
}

}  // namespace
