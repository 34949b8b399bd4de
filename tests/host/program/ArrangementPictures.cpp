/*
 * Pictures the arrangement tab in its various states: a selected cell, the open list, cell
 * editors, the slider and two dialogs. Each list, editor or dialog is closed again before the next
 * is opened, since they share one page.
 */
#include "Durnival/ui/tabs/ArrangementTabIds.h"
#include "tests/host/program/DurnivalPictures.h"
#include "tests/host/windows/GridUser.h"
#include "tests/host/windows/Script.h"

void PictureArrangement(const PageScene& scene) {
    using namespace host;
    constexpr int kChordRow = 2, kVariationRow = 5, kMuteRow = 14;
    scene.ShowTab("Arrangement");
    const GridUser grid{scene.At(IDC_ARR_GRID)};
    grid.Select(kChordRow, 3);
    scene.Picture("arrangement");

    const ui::Control arrangements = scene.At(IDC_ARR_TRACK);
    arrangements.Send(CB_SHOWDROPDOWN, TRUE);
    scene.Picture("arrangement-list");
    arrangements.Send(CB_SHOWDROPDOWN, FALSE);

    const struct {
        int row, column;
        const char* name;
    } editors[]{
        {kChordRow, 2, "arrangement-types"},
        {kVariationRow, 4, "arrangement-variations"},
        {kChordRow, 4, "arrangement-chord-types"},
        {kMuteRow, 3, "arrangement-mutes"},
    };
    for (const auto& editor : editors) {
        grid.OpenEditor(editor.row, editor.column);
        scene.Picture(editor.name);
        Press(VK_ESCAPE);
    }

    const ui::Control velocity = grid.OpenEditor(kChordRow, 6);
    // The slider opens on a right click within the editor, here at (4, 4) of its client area.
    velocity.Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4));
    scene.Picture("arrangement-slider");
    ReleaseCapture();  // closes the slider
    // The editor is still open beneath the slider and needs a step of its own.
    Press(VK_ESCAPE);

    const auto pictureDialog = [&](int button, const char* caption, const char* name) {
        // Must be in place before the click below, which opens the dialog.
        ExpectDialog(caption, [&](HWND dialog) {
            scene.Picture(name, dialog);
            Click(Find(dialog, IDCANCEL));
        });
        Click(scene.At(button));
    };
    pictureDialog(IDC_ARR_MOVE, "Enter Time", "arrangement-move");
    // The options dialog is about shared arrangements, so one is chosen first, and a local one is
    // selected again afterwards.
    Choose(scene.At(IDC_ARR_TRACK), "Shared arrangement 1");
    pictureDialog(IDC_ARR_SHARED_OPTIONS, "Shared arrangement options", "arrangement-shared-options");
    Choose(scene.At(IDC_ARR_TRACK), "Local arrangement 1");
}
