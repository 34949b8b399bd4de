/*
 * Chooses the global options from the page's menu, pictures two tabs of the dialog and cancels it;
 * the handler comes first, since it must be ready when the dialog appears.
 */
#include "Durnival/ui/dialogs/GlobalOptionsIds.h"
#include "tests/host/program/DurnivalPictures.h"
#include "tests/host/windows/Menus.h"
#include "tests/host/windows/Script.h"
#include "tests/host/windows/User.h"

void PictureGlobalOptions(const PageScene& scene) {
    using namespace host;
    ExpectDialog("Global Durnival Options", [&](HWND dialog) {
        scene.Picture("options-folders", dialog);
        ChooseTab(Find(dialog, IDC_OPTIONS_TABS), "Import");
        scene.Picture("options-import", dialog);
        Click(Find(dialog, IDCANCEL));
    });
    ChooseFromMenu(scene.Page(), {"Global Options..."});
}
