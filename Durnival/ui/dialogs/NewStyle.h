// Asks for the name, kind and meter of a style. [user-interface thread]
#pragma once

#include "Durnival/data/StyleDat.h"
#include "platform/ui/Dialog.h"

class CNewStyle final : public ui::Dialog {
public:
    CNewStyle();

    bool meterEditable = true;
    bool nameEditable = true;
    bool kindEditable = true;

    // Shown, and on OK replaced.
    int numerator = 4;    ///< afterwards 1..100
    int denominator = 4;  ///< afterwards a power of two up to 32
    StyleKind kind = StyleKind::Style;
    std::string name = "New Style";

private:
    void OnInitDialog() override;
    void OnOK() override;
};
