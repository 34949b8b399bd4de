/*
 * Keeps one process-wide copy of the options under the arranger lock and moves it to and from the
 * registry. Loading and saving walk the same list of names, so a value is read back under the name
 * it was written with. The lock covers only the copying of the options, not the registry calls.
 */
#include "Durnival/data/GlobalOptions.h"

#include "Durnival/data/ArrangerLock.h"
#include "shared/Text.h"

namespace {

GlobalOptions current;

void SetCurrent(const GlobalOptions& options) {
    const ArrangerLock lock;
    current = options;
}

/// Calls `visit` with each option's name in the registry, and its text.
template <class Options, class Visit>
void ForEachOption(Options& options, Visit visit) {
    for (int number = 0; auto& folder : options.styleFolders) visit(Format("stylepath%d", ++number), folder);
    for (int number = 0; auto& file : options.defaultArpPresets) visit(Format("defaultArpPreset%d", ++number), file);
}

}  // namespace

GlobalOptions CurrentGlobalOptions() {
    const ArrangerLock lock;
    return current;
}

bool LoadGlobalOptions(int& skipThreshold) {
    const registry::Key key = ArrangerKey();
    if (!registry::CreateKey(key)) return false;

    GlobalOptions options;
    ForEachOption(options, [&](const std::string& name, std::string& text) {
        const registry::Value value = registry::Read(key, name);
        if (value.type == registry::Value::Type::Text) text = value.text;
    });
    SetCurrent(options);

    const registry::Value threshold = registry::Read(key, "onevent_bug");
    // A value that is there but is no number sets 0.
    if (threshold.Exists()) skipThreshold = AsNumber(threshold).value_or(0);
    return true;
}

bool SaveGlobalOptions(const GlobalOptions& options) {
    SetCurrent(options);
    bool written = true;
    ForEachOption(options, [&](const std::string& name, const std::string& text) {
        // `&=` does not short-circuit, so after a failed write the others are still tried.
        written &= registry::WriteText(ArrangerKey(), name, text);
    });
    return written;
}
