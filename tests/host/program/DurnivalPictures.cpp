/*
 * Loads a short song into a Durnival filter, opens its page in a frame and saves a run of PNG
 * pictures of it. DemonstrateDurnivalPage builds the track, the frame and the PageScene, then
 * hands the scene to one picture function after another. All of them work on the same live page,
 * so each must close the lists and dialogs that it opens, or they would lie over the next picture.
 */
#include "tests/host/program/DurnivalPictures.h"

#include <stdexcept>

#include "Durnival/ui/DurnivalPageIds.h"
#include "Durnival/ui/tabs/LiveInputTabIds.h"
#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/equipment/Project.h"
#include "tests/host/Track.h"
#include "tests/host/program/Demo.h"
#include "tests/host/windows/Menus.h"
#include "tests/host/windows/Plugin.h"
#include "tests/host/windows/Script.h"

namespace {

// With one chord a bar, the four from 0 end where the chorus starts at 4 * bar, and the next four
// end at the ending, at 8 * bar.
Project ShortSong(const std::string& folder, Tick bar) {
    using namespace example;
    Project song;
    song.AddExamples(folder)
        .Add(folder, BigBand())
        .Style(0, "Pop Band")
        .Variation(0, kVerse)
        .Chords(0, bar, "Am7 F C G/B");
    song.Variation(3 * bar, kFill).Variation(4 * bar, kChorus).Arpeggio(4 * bar, "Sparkle");
    song.Chords(4 * bar, bar, "F G Em Am").Phrase(6 * bar, "Horns", 0, PhraseLengthType::Repetitions, 2);
    // The mask has the bit of each channel but the guitar's.
    song.Mute(7 * bar, kAllChannels & ~(1 << kGuitarChannel)).Variation(8 * bar, kEnding).Chord(8 * bar, "C");
    return song;
}

void PictureMenus(const PageScene& scene) {
    const auto picture = [&](const char* name, const host::MenuPath& path, int modifiers) {
        // The picture is taken inside the callback, while the menu is still on the screen.
        const auto save = [&](HMENU) { scene.Picture(name); };
        host::LookAtMenu(scene.Page(), path, save, modifiers);
    };
    picture("menu", {"Import Style"}, host::kNoModifier);
    picture("menu-styles", {"Delete Style"}, host::kNoModifier);
    picture("menu-modes", {"Mode"}, host::kNoModifier);
    picture("second-menu", {"Sort Tracks"}, host::kControl | host::kShift);
}

void PictureLiveInput(const PageScene& scene) {
    scene.ShowTab("Live Input");
    scene.Picture("live-input");

    const ui::Control quantize = scene.At(IDC_LIVE_CHORD_QUANTIZE);
    quantize.Send(CB_SHOWDROPDOWN, TRUE);
    scene.Picture("live-input-quantization");
    // The list was opened by message, not by choosing, so closing it again leaves the setting as
    // it was.
    quantize.Send(CB_SHOWDROPDOWN, FALSE);

    scene.At(IDC_LIVE_CHORD_LOW).Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4));
    scene.Picture("live-input-slider");
    ReleaseCapture();  // closes the slider
}

}  // namespace

ui::Control PageScene::At(int id) const {
    return host::Find(Page(), id);
}

void PageScene::ShowTab(const std::string& title) const {
    host::ChooseTab(At(IDC_PAGE_TABS), title);
}

void PageScene::Picture(const std::string& name, HWND window) const {
    // Plain joining: "menu" becomes folder + "durnival-menu.png", so the folder has to end in a
    // separator.
    SavePicture(folder + "durnival-" + name + ".png", window ? window : frame.Handle());
}

void PageScene::PictureDialog(const std::string& name, int buttonId, const std::string& caption) const {
    // The handler has to be in place before the click, because a modal dialog keeps the click from
    // returning until something closes it.
    host::ExpectDialog(caption, [&](HWND dialog) {
        Picture(name, dialog);
        host::Click(host::Find(dialog, IDCANCEL));
    });
    host::Click(At(buttonId));
}

void DemonstrateDurnivalPage(const std::string& folder) {
    host::Context context;
    host::Track track{host::CreateFilter(host::kDurnival), context};
    // A bar is four quarters, so 480 ticks a quarter would give 1920. Any answer but S_OK counts
    // as a failure, S_FALSE included.
    if (track.Load(ShortSong(folder, 4 * context.ticksPerQuarter).ToBytes()) != S_OK) {
        throw std::runtime_error{"Durnival does not load the song"};
    }
    // The scene keeps only a reference to the frame, and the frame shows the track's filter;
    // declared in this order, they are destroyed from the scene back to the track.
    const host::PageFrame frame{track.Filter()};
    const PageScene scene{frame, folder};

    PictureLiveInput(scene);
    PictureMenus(scene);
    PictureGlobalData(scene);
    PictureTrackData(scene);
    PictureEventData(scene);
    PictureGlobalOptions(scene);
    PictureArrangement(scene);
    PictureArpeggioPresets(scene);

    track.Start();
    scene.Picture("playing");
    track.Stop();
}
