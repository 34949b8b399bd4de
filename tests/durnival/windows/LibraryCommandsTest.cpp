/*
 * Runs the page's library commands for styles, phrases and arpeggios: load, save, import, export,
 * sort and delete. The fixture reads the library from outside, taking entry names from the delete
 * submenu and contents from a file it has the page save. Expected dialogs and boxes are registered
 * before the command that raises them. The last test deletes entries while a second thread plays
 * two filters, and passes results between the threads through atomics.
 */
#include <atomic>
#include <thread>

#include "Durnival/data/formats/MidiExport.h"
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/ui/tabs/ArpeggioTabIds.h"
#include "Durnival/ui/tabs/StyleTracksTabIds.h"
#include "shared/Text.h"
#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/equipment/YamahaFile.h"
#include "tests/durnival/windows/DurnivalPage.h"
#include "tests/host/Documents.h"

namespace {

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// The box text expected for a damaged file unless a case names its own.
constexpr char kUnknownError[] = "Unknown Error - Operation aborted";

/// A base, so that they outlive the filter.
struct HostDocuments {
    Documents documents;
};

// The base has already built the track when this constructor sets context.documents, so the filter
// is disconnected and connected again to meet a context that offers them.
struct LibraryMenu : HostDocuments, DurnivalPage {
    LibraryMenu() {
        context.documents = &documents;
        track.Filter().Disconnect();
        Require(track.Filter().Connect(context.Unknown()), "Connect");
    }

    /// `word` is "Style", "Phrase" or "Arpeggio".
    Texts Names(const std::string& word) const {
        // The delete submenu has one item for each entry, so its texts serve as the library's
        // contents, in menu order and with duplicates.
        Texts names;
        for (const MenuItem& item : ItemsOfMenu(Page(), {"Delete " + word})) names.push_back(item.text);
        return names;
    }

    std::string Put(const std::string& name, const Bytes& bytes) const {
        SaveOrThrow(scratch.Path(name), bytes, "Cannot create the file");
        return scratch.Path(name);
    }

    // Several paths stand for one dialog in which several files are selected, not for several
    // dialogs.
    void MenuWithFiles(const MenuPath& path, const Texts& files) const {
        ExpectFileDialog(files);
        Menu(path);
    }

    /// Saves the entry, and reads the file.
    StyleDat Inspect(const std::string& word, const std::string& name) const {
        // The kind is part of the file name, so a style and an arpeggio both called "Song" are
        // saved to different files.
        const std::string path = scratch.Path(name + word + ".saved");
        MenuWithFiles({"Save " + word + " As...", name}, {path});
        return ReadStyle(ReadWholeFile(path).value());
    }
};

TEST_F(LibraryMenu, EachKindIsLoadedSavedExportedDeletedAndImportedAgain) {
    // saveAll is a text of its own because the menu's spelling cannot be derived from `word`.
    const struct {
        std::string word, saveAll;
        StyleDat member;
    } kinds[] = {{"Style", "Save All Styles", example::Band()},
                 {"Phrase", "Save All Phrases", example::Horns()},
                 {"Arpeggio", "Save All Apreggios", example::Runs()}};
    for (const auto& [word, saveAll, member] : kinds) {
        SCOPED_TRACE(word);
        const std::string path = WriteStyleInto(scratch.Path(), member);
        MenuWithFiles({"Load " + word + "..."}, {path});
        for (const MenuPath& save : {MenuPath{"Save " + word, member.name}, MenuPath{saveAll}}) {
            // With the file gone, a successful read afterwards proves that the command wrote it,
            // and to the path it was loaded from, since no file dialog is expected.
            ASSERT_TRUE(DeleteFileA(path.c_str()));
            Menu(save);
            EXPECT_EQ(ReadStyle(ReadWholeFile(path).value()).name, member.name);
        }

        // The path is given without an extension and read back below with ".mid", so the export
        // has to add it.
        MenuWithFiles({"Export " + word + " As Midi File...", member.name}, {scratch.Path(word)});
        ExpectBox("Warning", "'" + member.name + "'?", IDYES);
        Menu({"Delete " + word, member.name});
        EXPECT_THAT(Names(word), IsEmpty());

        // The file is called after the kind, for example "Style.mid", but the entry is looked up
        // by the member's own name. That name must therefore have travelled inside the MIDI file.
        MenuWithFiles({"Import " + word, "Midi File"}, {scratch.Path(word + ".mid")});
        EXPECT_EQ(Inspect(word, member.name).tracks.size(), member.tracks.size());
    }
    ExpectFileDialog({scratch.Path("All.mid")});
    SecondMenu({"Export All Styles ..."});
    EXPECT_TRUE(ReadWholeFile(scratch.Path("All.mid")));
}

TEST_F(LibraryMenu, EachToolsFilesAreCutAsThatToolLaysThemOut) {
    yamaha::File file;
    // The mark uses `bar` before the note increments it, so each marker and its note share a bar:
    // Groove in bar 0, end in bar 1, Fill in bar 2.
    for (int bar = 0; const char* marker : {"Groove", "end", "Fill"}) {
        file.Mark(bar * file.kBar, marker);
        file.Note(bar++ * file.kBar, 0, 60);
    }
    // One and the same file gives different tracks for each tool. Pattern Brush cuts at the
    // markers and drops "end", Session Drummer 1 keeps it as a section, and the others do not cut
    // at markers.
    const struct {
        std::string item;
        Texts tracks;
    } tools[] = {{"Pattern Brush", {"Groove", "Fill"}},
                 {"Session Drummer 1", {"Groove", "end", "Fill"}},
                 {"Session Drummer 2", {"Session Drummer 2"}},
                 {"Groove Clips", {"Groove Clips"}},
                 {"RealGuitar (RG mode)", {"Chord Track", "RealGuitar (RG mode)"}}};
    for (const auto& [item, expected] : tools) {
        // The file is named after the menu item because the entry takes the file's name, under
        // which Inspect then finds it.
        MenuWithFiles({"Import Style", item}, {Put(item + ".mid", file.With(""))});
        const StyleDat style = Inspect("Style", item);
        Texts names;
        for (const auto& own : style.tracks) names.push_back(own->name);
        EXPECT_EQ(names, expected) << item;
    }
}

TEST_F(LibraryMenu, YamahaAndNativeFilesAreNamedAfterTheirFiles) {
    using namespace yamaha;
    File file;
    file.Mark(0, "Main A");
    file.Note(0, 0, 60);
    const Bytes style = file.With(Chunk("CASM", Cseg("Main A", {Ctab{}})));
    MenuWithFiles({"Import Style", "Yamaha Style Format"}, {Put("Waltz.sty", style), Put("Tango.bcs", style)});
    const std::string pad = Put("Bells.pad", file.With(""));
    // Importing the same file twice must give two entries called "Bells"; the second neither
    // replaces the first nor gets another name.
    for (int time = 0; time < 2; ++time) MenuWithFiles({"Import Phrase", "Yamaha Multipad Format"}, {pad});

    // The three bytes of "Song.wrk" hold no music. The host's documents receive them and supply
    // the tracks set here, so the event found in the arpeggio can only have come through the host.
    documents.tracks[0] = {MakeNoteEvent(0, 0, 64, 100, 240)};
    for (const std::string word : {"Style", "Phrase", "Arpeggio"}) {
        MenuWithFiles({"Import " + word, "Native Format"}, {Put("Song.wrk", {1, 2, 3})});
    }
    EXPECT_THAT(documents.openedFile, ElementsAre(1, 2, 3));
    EXPECT_THAT(Names("Style"), ElementsAre("Waltz", "Tango", "Song"));
    EXPECT_THAT(Names("Phrase"), ElementsAre("Bells", "Bells", "Song"));
    EXPECT_THAT(Inspect("Arpeggio", "Song").tracks.at(0)->events, ElementsAre(documents.tracks[0][0]));
}

TEST_F(LibraryMenu, ADamagedFileIsReportedAndChangesNothing) {
    // The library and arrangement are filled first, so that a failed import would have something
    // to disturb.
    Load(Project{}.AddExamples(scratch.Path()).Style(0, "Pop Band"));
    const Bytes before = track.Save();
    // `bytes` is a copy that is cut to its first half, so the file starts properly and ends in the
    // middle.
    const auto half = [&](const char* name, Bytes bytes) {
        bytes.resize(bytes.size() / 2);
        return Put(name, bytes);
    };
    const std::string style = half("Cut.sty", WriteStyle(example::Band()));
    const std::string midi = half("Cut.mid", WriteCommandMidi(example::Band()));
    // Makes the host refuse to open a file, which is what the "Native Format" case needs; the
    // contents of its file do not matter.
    documents.opensFiles = false;

    // The captions are not uniform: a failed multipad import, for instance, is reported under the
    // caption for Yamaha styles. Each one is therefore written out.
    const struct {
        MenuPath item;
        std::string file, caption, text = kUnknownError;
    } cases[] = {
        {{"Load Style..."}, style, "Style Load"},
        {{"Load Phrase..."}, style, "Phrase Load"},
        {{"Load Arpeggio..."}, midi, "Error: Arpeggio Load", "a valid Durnival style"},
        {{"Import Style", "Midi File"}, midi, "Midi Style Import Error"},
        {{"Import Phrase", "Midi File"}, midi, "Phrase Style Import Error"},
        {{"Import Arpeggio", "Midi File"}, midi, "Midi Arpeggio Import Error"},
        {{"Import Style", "Native Format"}, midi, "Native Style Import", "Error opening file - MfxOpen"},
        {{"Import Style", "Yamaha Style Format"}, midi, "Yamaha Style Import Error", "a valid Yamaha SFF1 style"},
        {{"Import Phrase", "Yamaha Multipad Format"}, midi, "Yamaha Style Import Error"},
        {{"Import Style", "Pattern Brush"}, midi, "Import Error"},
    };
    for (const auto& c : cases) {
        ExpectFileDialog({c.file});
        ExpectBox(c.caption, c.text);
        Menu(c.item);
    }
    EXPECT_EQ(track.Save(), before);
}

TEST_F(LibraryMenu, TheSecondMenuWorksOnTheStyleOfTheTrackTab) {
    // Names, modes and variations are chosen so that each of the three sort orders is different.
    StyleDat style{.name = "Mixed"};
    style.AddTrack({.name = "c", .mode = TrackMode::Transpose, .variation = 2});
    style.AddTrack({.name = "b", .mode = TrackMode::Drum, .variation = 9});
    style.AddTrack({.name = "a", .mode = TrackMode::Guitar, .variation = 4});
    Load(Project{}.Add(scratch.Path(), style));
    ShowTab("Edit - Track Data");
    Choose(At(IDC_TRACKS_STYLE), "Style: Mixed");

    // Each step works on the result of the one before. The outline joins each track's name and
    // variation: after sorting by variation it is "c2a4b9", and Consolidate keeps that order but
    // renumbers 2, 4, 9 to 0, 1, 2.
    const std::pair<MenuPath, std::string> steps[] = {{{"Sort Tracks", "By Name"}, "a4b9c2"},
                                                      {{"Sort Tracks", "By Mode"}, "b9c2a4"},
                                                      {{"Sort Tracks", "By Variation"}, "c2a4b9"},
                                                      {{"Consolidate"}, "c0a1b2"}};
    for (const auto& [item, expected] : steps) {
        SecondMenu(item);
        Menu({"Save Style", "Mixed"});
        const StyleDat saved = ReadStyle(ReadWholeFile(scratch.Path("Mixed.sty")).value());
        std::string outline;
        for (const auto& own : saved.tracks) outline += own->name + std::to_string(own->variation);
        EXPECT_EQ(outline, expected);
    }
}

TEST_F(LibraryMenu, EntriesBeyondTheHundredthAreReached) {
    Texts files;
    // "S110" and "S119" are both past the hundredth entry. Deleting the first leaves 119, and the
    // second must still be found under its own name after the others have moved up.
    for (int number = 0; number < 120; ++number) {
        files.push_back(WriteStyleInto(scratch.Path(), {.name = Format("S%d", number)}));
    }
    MenuWithFiles({"Load Style..."}, files);
    ExpectBox("Warning", "delete the style 'S110'?", IDYES);
    Menu({"Delete Style", "S110"});
    EXPECT_THAT(Names("Style"), testing::AllOf(testing::SizeIs(119), testing::Not(testing::Contains("S110"))));
    EXPECT_EQ(Inspect("Style", "S119").name, "S119");

    // One box covers the whole library; there is no question for each style.
    ExpectBox("Warning", "delete all loaded styles?", IDYES);
    Menu({"Delete All Styles"});
    EXPECT_THAT(Names("Style"), IsEmpty());
}

TEST_F(LibraryMenu, DeletingDuringPlaybackReachesBothFiltersAndBothPages) {
    Project song;
    song.AddExamples(scratch.Path()).Style(0, "Pop Band").Variation(0, example::kVerse).Chord(0, "C");
    // The length is far beyond what the test plays, so the phrase falls silent only when it is
    // deleted.
    song.Arpeggio(0, "Sparkle").Phrase(0, "Horns", 0, PhraseLengthType::Duration, 100'000'000);
    song.Add(scratch.Path(), {.name = "Spare"});  // without any style the filters would not even try to play
    OpenPage second;
    Load(song);
    second.Load(song);
    second.ShowTab("Arpeggio Presets");
    Choose(second.At(IDC_ARP_PRESETS), "Sparkle");

    std::atomic<int> bars = 0;
    std::atomic<unsigned> channels = 0;  // on which either filter has struck notes in the latest bar
    for (Track* player : {&track, &second.track}) player->Start();
    // This thread only plays, while the test's own thread works the menus. Each round asks both
    // filters for one bar, whose last tick is included: 0 to 1919, then 1920 to 3839.
    std::jthread playback{[&](std::stop_token stop) {
        for (constexpr Tick kBar = 1920; !stop.stop_requested(); Sleep(5)) {
            const Tick from = bars * kBar;
            unsigned heard = 0;
            for (Track* player : {&track, &second.track}) {
                for (const MfxEvent& event :
                     player->Block(from, from + kBar - 1, {MakeNoteEvent(from, 0, 60, 90, kBar)})) {
                    // The note fed in is on channel 0, so that channel is left out. Each other
                    // channel sets one bit, and the bits of both filters are merged.
                    if (event.IsNote() && event.channel != 0) heard |= 1 << event.channel;
                }
            }
            // Stored before `bars` is raised, so whoever sees the new count also sees the channels
            // of a finished bar.
            channels = heard;
            ++bars;
        }
    }};
    // Waits for two more bars because the one under way may have begun before the deletion. If
    // `bars` is 7, bar 7 may be mixed, but bar 8 starts after this call and is finished when the
    // count reaches 9.
    const auto playing = [&] {
        EXPECT_TRUE(PumpUntil([&, later = bars + 2] { return bars >= later; }));
        return channels.load();
    };

    using namespace example;
    const struct {
        MenuPath item;
        int channel;
    } deletions[] = {{{"Delete Arpeggio", "Runs"}, kArpeggioChannel},
                     {{"Delete Phrase", "Horns"}, kBrassChannel},
                     {{"Delete Style", "Pop Band"}, kBassChannel}};
    for (const auto& [item, channel] : deletions) {
        // The shift binds before the `&`. As the bits are merged, this check needs only one filter
        // to sound on the channel, while the one after the deletion needs both to be silent.
        EXPECT_TRUE(playing() & 1 << channel) << item[1];
        ExpectBox("Warning", "Do you really want to delete", IDYES);
        ExpectBox("Warning", "is used in the arrangement", IDYES);
        Menu(item);
        EXPECT_FALSE(playing() & 1 << channel) << item[1];
    }
    // Assigning an empty thread asks the old one to stop and joins it, so no Block call is still
    // running when the players are stopped.
    playback = {};
    for (Track* player : {&track, &second.track}) player->Stop();

    // The deletions were made on the first page, yet the second page's lists and saved project
    // must have lost the entries too.
    EXPECT_THAT(EntriesOf(second.At(IDC_ARP_PATTERN)), IsEmpty());
    EXPECT_THAT(EntriesOf(second.At(IDC_ARP_PHRASE_STYLE)), ElementsAre("(no phrase style loaded)"));
    EXPECT_THAT(second.Saved().Lines(), ElementsAre("0 Variation 0", "0 Chord C"));
}

}  // namespace
