// The tab "Live Input": how notes played live become chords and arpeggios. [user-interface thread]
#pragma once

#include "Durnival/ui/controls/SliderButton.h"
#include "Durnival/ui/tabs/EditorTab.h"

class CLiveInput final : public EditorTab {
public:
    explicit CLiveInput(EditorPage& page);

    void UpdateControls();

private:
    void OnInitDialog() override;
    void OnCommand(int id, int code) override;
    ui::Answer OnMessage(const ui::Message& message) override;

    LiveOptions Options() const;
    template <class Change>
    void ChangeOptions(Change change);

    void ShowRealtime(bool on) const;
    void OnNumberChanged(int id);
    void OnNumberFinished(int id);
    void OnChoice(int id);
    void OnSwitch(int id);

    wcSliderButton chordLow_, chordHigh_, chordChannel_, arpeggioLow_, arpeggioHigh_;
    bool updating_ = false;  ///< an edit control also reports the texts that we give it
};
