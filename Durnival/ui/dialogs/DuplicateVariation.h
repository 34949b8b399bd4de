// Asks which variation of a style a copy goes to, and for its name. [user-interface thread]
#pragma once

#include "Durnival/data/StyleDat.h"
#include "Durnival/ui/controls/SliderButton.h"
#include "platform/ui/Dialog.h"

class CDuplicateVaration final : public ui::Dialog {
public:
    /// Notes what it shows of the style, which may then go. [lock held; release it before `DoModal`]
    CDuplicateVaration(const StyleDat& style, int source);

    // Proposed, and on OK replaced.
    int destination = 0;  ///< a variation id
    std::string name;

private:
    void OnInitDialog() override;
    void OnCommand(int id, int code) override;
    void OnOK() override;

    std::string DestinationText(int number) const;

    int source_;
    std::string sourceName_;
    StyleNameMap existing_;  ///< the variations that have a track
    VariationKind kind_ = VariationKind::Variation;
    wcSliderButton number_;
};
