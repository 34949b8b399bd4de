/*
 * Fills in the track data tab for two styles and pictures each. Choices and texts are listed as
 * pairs of control and value and applied in that order, before the buttons are clicked.
 */
#include "Durnival/ui/tabs/StyleTracksTabIds.h"
#include "tests/host/program/DurnivalPictures.h"
#include "tests/host/windows/User.h"

/// Only marks tracks and fills in fields, so that the style stays as it is.
void PictureTrackData(const PageScene& scene) {
    scene.ShowTab("Edit - Track Data");
    // The style stands first, so that the fields after it are set with that style already chosen.
    const std::pair<int, const char*> choices[]{
        {IDC_TRACKS_STYLE, "Style: Pop Band"}, {IDC_TRACKS_NAME, "%v %n - %P"},  {IDC_TRACKS_MODE, "Bass Harmonic"},
        {IDC_TRACKS_VARIATION_KIND, "Fill"},   {IDC_TRACKS_WRAP, "G"},           {IDC_TRACKS_SOURCE_KEY, "C"},
        {IDC_TRACKS_SOURCE_CHORD, "j7"},       {IDC_TRACKS_NOTE_OFF, "Trigger"},
    };
    const std::pair<int, const char*> texts[]{
        {IDC_TRACKS_VARIATION_NUMBER, "1"}, {IDC_TRACKS_CHANNEL, "2"},    {IDC_TRACKS_START_TOLERANCE, "0"},
        {IDC_TRACKS_STOP_TOLERANCE, "0"},   {IDC_TRACKS_VELOCITY_1, "0"}, {IDC_TRACKS_VELOCITY_2, "127"},
        {IDC_TRACKS_KEY_1, "E2"},           {IDC_TRACKS_KEY_2, "G4"},     {IDC_TRACKS_MATCH, "Bass"},
    };
    for (const auto& [id, entry] : choices) host::Choose(scene.At(id), entry);
    for (const auto& [id, text] : texts) host::Enter(scene.At(id), text);
    // The marking comes last, when the fields that it goes by are filled in.
    for (const int id : {IDC_TRACKS_CHORDS_MAJOR, IDC_TRACKS_MARK}) host::Click(scene.At(id));
    // Takes the focus out of the fields, so that the picture shows it in the list.
    SetFocus(scene.At(IDC_TRACKS_LIST).Handle());
    scene.Picture("track-data");

    // For the second style only the match text is entered anew before marking.
    host::Choose(scene.At(IDC_TRACKS_STYLE), "Style: Big Band for a Long Evening in the Grand Hotel Ballroom");
    host::Enter(scene.At(IDC_TRACKS_MATCH), "Brass");
    host::Click(scene.At(IDC_TRACKS_MARK));
    SetFocus(scene.At(IDC_TRACKS_LIST).Handle());
    scene.Picture("track-data-big-band");
}
