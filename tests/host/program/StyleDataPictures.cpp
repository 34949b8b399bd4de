/*
 * Pictures the tabs for a style's global data and for its events, with the dialogs that their
 * buttons open. Each function shows its tab first, then chooses a style, and only then uses the
 * controls that depend on it. PictureDialog cancels what it opens, so no copy or new style is left
 * behind for later pictures.
 */
#include "Durnival/ui/tabs/StyleEventsTabIds.h"
#include "Durnival/ui/tabs/StyleGlobalTabIds.h"
#include "tests/host/program/DurnivalPictures.h"
#include "tests/host/windows/GridUser.h"

using namespace host;

void PictureGlobalData(const PageScene& scene) {
    scene.ShowTab("Edit - Global Data");
    Choose(scene.At(IDC_GLOBAL_STYLE), "Style: Pop Band");
    Click(scene.At(IDC_GLOBAL_VARIATIONS));
    scene.Picture("global-data");
    scene.PictureDialog("new-style", IDC_GLOBAL_NEW_STYLE, "Style Properties");
    scene.PictureDialog("meter", IDC_GLOBAL_EDIT_METER, "Style Properties");
    scene.PictureDialog("duplicate-variation", IDC_GLOBAL_DUPLICATE, "Duplicate Variation");

    Choose(scene.At(IDC_GLOBAL_STYLE), "Style: Big Band for a Long Evening in the Grand Hotel Ballroom");
    scene.Picture("global-data-big-band");
}

void PictureEventData(const PageScene& scene) {
    scene.ShowTab("Edit - Event Data");
    Choose(scene.At(IDC_EVENTS_STYLE), "Style: Pop Band");
    // Chosen after the style, since the track names asked for differ from one style to the next.
    Choose(scene.At(IDC_EVENTS_TRACK), "5 - Drums");
    GridUser{scene.At(IDC_EVENTS_GRID)}.Select(5, 3);
    scene.Picture("event-data");
    scene.PictureDialog("copy-event", IDC_EVENTS_COPY, "Enter Time");

    // Arpeggios are in the same box as the styles, told apart by the prefix of the entry.
    Choose(scene.At(IDC_EVENTS_STYLE), "Arpeggio: Runs");
    Choose(scene.At(IDC_EVENTS_TRACK), "2 - Up and Down");
    scene.Picture("event-data-arpeggio");
    scene.PictureDialog("copy-pattern", IDC_EVENTS_COPY_TRACK, "Arpeggio Pattern Name");
}
