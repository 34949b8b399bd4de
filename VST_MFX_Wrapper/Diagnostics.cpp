#include "VST_MFX_Wrapper/Diagnostics.h"

#include "platform/Prompts.h"
#include "shared/DebugLog.h"
#include "shared/Module.h"

namespace {

constexpr char kDefaultLogFile[] = "c:\\tmp\\mfxwrapper.log";

std::atomic<bool> mayOpenLog = true;

}  // namespace

void OpenDebug() {
    if (!mayOpenLog.exchange(false)) return;
    if (AsNumber(registry::Read(SuiteKey(), "vst_enable_debug")) != 1) return;
    const registry::Value file = registry::Read(SuiteKey(), "vst_manual_debug_file");
    OpenDebugFile(file.Exists() ? file.text : kDefaultLogFile);
}

void CloseDebug() noexcept {
    CloseDebugFile();
    mayOpenLog = true;
}

void ShowPluginError(const char* text) {
    platform::ShowMessage(text, "Error in Plugin Interface", platform::Icon::Warning);
}
