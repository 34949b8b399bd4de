// Asks which arpeggio presets to export, or to delete. [user-interface thread]
#pragma once

#include <vector>

#include "platform/ui/Dialog.h"

class CExportArpPreset final : public ui::Dialog {
public:
    struct Entry {
        std::string name;
        bool selected = false;  ///< a result: the dialog opens with nothing selected
    };

    CExportArpPreset();

    std::string caption;
    std::string prompt;
    std::vector<Entry> entries;

private:
    void OnInitDialog() override;
    void OnCommand(int id, int code) override;
    void OnOK() override;
};
