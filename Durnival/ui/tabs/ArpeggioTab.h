// The tab "Arpeggio Presets". The presets belong to the process, so it needs no filter. [user-interface thread]
#pragma once

#include "Durnival/ui/controls/SliderButton.h"
#include "Durnival/ui/editing/PresetEditor.h"
#include "Durnival/ui/tabs/EditorTab.h"

class CArpeggioEdit final : public EditorTab {
public:
    explicit CArpeggioEdit(EditorPage& page);

    /// A library has changed, or the order of the presets.
    void StyleListChanged();

    /// Refills the lists if the edited preset plays `style`, which is only good for comparing.
    void StyleChanged(const StyleDat* style);

private:
    void OnInitDialog() override;
    void OnCommand(int id, int code) override;
    ui::Answer OnMessage(const ui::Message& message) override;

    // The fields: ArpeggioTab.cpp
    void ShowPreset();
    void ShowLists();
    void ShowValues(const ArpPreset& preset);
    void UpdateControls(const std::optional<ArpPreset>& preset) const;
    void OnChoice(int id);
    void OnNumber(int id);
    void OnSwitch(int id);

    // The buttons: ArpeggioTabButtons.cpp
    using Naming = bool (PresetEditor::*)(const std::string& name);
    /// False for a control that is no push button.
    bool OnButton(int id);
    void AskName(const char* caption, const char* label, const std::string& suggestion, Naming naming);
    std::vector<std::string> AskPresets(const char* caption, const char* prompt) const;
    void OnRename();
    void OnDelete();
    void OnImport();
    void OnExport() const;

    PresetEditor editor_;
    wcSliderButton noteLength_, tempoFactor_, keyLow_, keyHigh_, outputChannel_, inputChannel_, velocityMix_;
    bool showing_ = false;  ///< the controls' notifications are our own doing
};
