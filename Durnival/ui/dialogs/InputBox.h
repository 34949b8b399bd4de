// Asks for a line of text. [user-interface thread]
#pragma once

#include "platform/ui/Dialog.h"

class CInputBox final : public ui::Dialog {
public:
    CInputBox();

    std::string caption;
    std::string label = "Text";
    std::string text;  ///< the initial text; afterwards what was typed, even when the user cancelled

private:
    void OnInitDialog() override;
    void OnCommand(int id, int code) override;
};
