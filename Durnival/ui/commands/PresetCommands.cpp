#include "Durnival/ui/commands/PresetCommands.h"

#include "Durnival/data/stored/RecordFiles.h"
#include "Durnival/ui/commands/CommandContext.h"

std::vector<std::string> PresetNames() {
    const ArrangerLock lock;
    std::vector<std::string> names;
    for (const auto& preset : Libraries().presets) names.push_back(preset->name);
    return names;
}

void SortPresets(NameOrder order) {
    const ArrangerLock lock;
    Libraries().presets.Sort([&](const ArpPreset& a, const ArpPreset& b) {
        return order == NameOrder::Ascending ? a.name < b.name : b.name < a.name;
    });
}

void DeletePresets(const std::vector<std::string>& names) {
    {
        const ArrangerLock lock;
        for (const std::string& name : names) Libraries().presets.Remove(findArpPreset(name));
    }
    RefreshAllPages(UWM_ARP_LIST_CHANGED);
}

bool ImportPresets(HWND owner) {
    const std::optional<std::string> path = platform::AskFileToOpen(PresetFileDialog(owner));
    if (!path) return false;
    try {
        LoadPresetFile(*path);
    } catch (...) {
        ReportFailure("Severe Error (OnLoadArr)", owner);
        return false;
    }
    RefreshAllPages(UWM_ARP_LIST_CHANGED);
    return true;
}

void ExportPresets(const std::vector<std::string>& names, HWND owner) {
    const std::optional<std::string> path = platform::AskFileToSave(PresetFileDialog(owner));
    try {
        if (path) SavePresetFile(*path, names);
    } catch (...) {
        ReportFailure("Severe Error (Export Preset)", owner);
    }
}
