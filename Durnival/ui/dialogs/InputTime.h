// Asks for a time, as measure, beat and tick. [user-interface thread]
#pragma once

#include "Durnival/ui/controls/SliderButton.h"
#include "platform/ui/Dialog.h"

class CInputTime final : public ui::Dialog {
public:
    CInputTime();

    std::string prompt = "Time";
    timeInfoStruct timeInfo;
    Tick time = 0;  ///< shown, and on OK replaced

private:
    void OnInitDialog() override;
    void OnOK() override { time = edit_.IntValue(); }

    wcSliderButton edit_;
};

/// Nothing when the user cancels, or when `owner` has been closed meanwhile.
std::optional<Tick> AskTime(const char* prompt, Tick proposal, const timeInfoStruct& timeInfo, HWND owner);
