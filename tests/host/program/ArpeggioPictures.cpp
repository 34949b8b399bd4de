/*
 * Takes pictures of the arpeggio tab and of two dialogs that its buttons open.
 */
#include "Durnival/ui/tabs/ArpeggioTabIds.h"
#include "tests/host/program/DurnivalPictures.h"
#include "tests/host/windows/Script.h"
#include "tests/host/windows/User.h"

void PictureArpeggioPresets(const PageScene& scene) {
    using namespace host;
    const auto pictureDialog = [&](int button, const char* caption, const char* name) {
        // The handler is handed over before the click that brings up the dialog, and it cancels so
        // that the page is free for the next picture.
        ExpectDialog(caption, [&](HWND dialog) {
            scene.Picture(name, dialog);
            Click(Find(dialog, IDCANCEL));
        });
        Click(scene.At(button));
    };
    scene.ShowTab("Arpeggio Presets");
    Choose(scene.At(IDC_ARP_PRESETS), "Sparkle");
    scene.Picture("arpeggio-presets");
    pictureDialog(IDC_ARP_DUPLICATE, "New Arpeggio Preset", "preset-name");
    pictureDialog(IDC_ARP_EXPORT, "Export Arpeggio Presets", "preset-export");
}
