// A page that holds the example styles, for the tabs that edit them.
#pragma once

#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/ui/dialogs/DialogIds.h"
#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/windows/DurnivalPage.h"

struct StyleTabs : DurnivalPage {
    StyleTabs() { Load(Project{}.AddExamples(scratch.Path())); }

    /// Saves the project, which must offer to save the style, and reads the style's file.
    StyleDat SavedStyle(const std::string& name = "Pop Band") {
        host::ExpectBox("Warning", "There are un-saved styles", IDYES);
        Saved();
        return ReadStyle(*ReadWholeFile(scratch.Path(name + ".sty")));
    }

    /// Fills in a dialog's fields, by typing or choosing, and presses a button.
    static void Answer(HWND dialog, const std::map<int, std::string>& fields, int button = IDOK) {
        for (const auto& [id, text] : fields) {
            const ui::Control field = host::Find(dialog, id);
            field.Send(CB_GETCOUNT) > 0 ? host::Choose(field, text) : host::Enter(field, text);
        }
        host::Click(host::Find(dialog, button));
    }
    static void ExpectAnswer(const std::string& caption, std::map<int, std::string> fields = {}, int button = IDOK) {
        host::ExpectDialog(caption, [=](HWND dialog) { Answer(dialog, fields, button); });
    }
};
