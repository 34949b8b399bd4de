/*
 * Sends a small chorale through a Kalvex filter, saves the music before and after as MIDI files,
 * and pictures the filter's page. The quantization is chosen on the page before anything is
 * played, so page and music use the same filter and setting. The pictures of the other tab and of
 * the about box come last.
 */
#include "Kalvex/ui/KalvexIds.h"
#include "tests/host/Track.h"
#include "tests/host/program/Demo.h"
#include "tests/host/windows/PageFrame.h"
#include "tests/host/windows/Plugin.h"
#include "tests/host/windows/Script.h"
#include "tests/host/windows/User.h"

namespace {

/// A cadence in four parts, played on one channel and not quite in time.
host::Events Chorale(Tick halfNote) {
    constexpr int kChords[][4] = {{48, 64, 67, 72}, {45, 64, 69, 72}, {41, 65, 69, 74}, {43, 62, 67, 71},
                                  {40, 64, 67, 72}, {41, 62, 69, 72}, {43, 62, 65, 71}, {48, 64, 67, 72}};
    host::Events song;
    for (Tick time = 0; const auto& chord : kChords) {
        // The shift depends on the key and stays below 20 ticks: keys 48, 64, 67 and 72 start 16,
        // 8, 9 and 4 ticks late. As each note is 40 ticks shorter than a half note, it ends before
        // the next chord begins.
        for (const int key : chord) song.push_back(MakeNoteEvent(time + key * 7 % 20, 0, key, 84, halfNote - 40));
        time += halfNote;
    }
    return song;
}

}  // namespace

void DemonstrateKalvex(const std::string& folder) {
    using namespace host;
    Context context;
    Track track{CreateFilter(kKalvex), context};
    const PageFrame frame{track.Filter()};
    const HWND page = frame.PageWindow();

    Choose(Find(page, IDC_TRACK_QUANTIZE), "Sixteenth");
    const Tick quarter = context.ticksPerQuarter;
    const Events song = Chorale(2 * quarter);
    SaveMusic(folder + "kalvex-input.mid", song, quarter);
    // Eight chords of two quarters each make the 16 quarters that are played.
    SaveMusic(folder + "kalvex-split.mid", track.Play(song, 16 * quarter, quarter), quarter);

    SavePicture(folder + "kalvex-track-split.png", frame.Handle());
    ChooseTab(Find(page, IDC_TABS), "Live Split");
    Choose(Find(page, IDC_LIVE_TYPE), "Overlap, free channel");
    SavePicture(folder + "kalvex-live-split.png", frame.Handle());

    ExpectDialog("", [&](HWND about) {
        SavePicture(folder + "about.png", about);
        Click(Find(about, IDOK));
    });
    Click(Find(page, IDC_ABOUT));
}
