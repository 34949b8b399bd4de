/*
 * Maps the import options to single registry values under the arranger's key. Loading starts from
 * the struct's defaults and replaces what is stored, so a missing value keeps its default.
 * Channels are stored one higher than they are held in memory.
 */
#include "Durnival/data/ImportOptions.h"

#include "Durnival/data/GlobalOptions.h"
#include "shared/Text.h"

namespace {

constexpr const char* kMultipadChannel = "YamahaImportMultipadChannel";
constexpr const char* kTrackName = "YamahaImportTrackName";
constexpr const char* kConvertGM = "YamahaImportConvertGM";
constexpr const char* kMidiFixMissing = "MidiImportFixMissing";
constexpr const char* kYamahaFixMissing = "YamahaImportFixMissing";
constexpr const char* kUseFreeVariations = "UseFreeVariationsForAppend";

std::string PartChannelName(int part) {
    return Format("YamahaImportChannel%02d", part + 1);
}

/// Stored channels count from 1, and only their low byte has ever mattered.
int ReadChannel(const std::string& name, int whenMissing) {
    const registry::Value value = registry::Read(ArrangerKey(), name);
    if (!value.Exists()) return whenMissing;
    // Stored 1 becomes 0 and 16 becomes 15. Stored 0, which is also what a value that is no number
    // counts as, wraps round to 255 and so is no channel; 257 loses its high byte and becomes 0.
    const auto channel = std::uint8_t(unsigned(AsNumber(value).value_or(0)) - 1);
    return channel < kChannelCount ? channel : ImportOptions::kNoChannel;
}

int ReadSwitch(const char* name, int whenMissing = 0) {
    const registry::Value value = registry::Read(ArrangerKey(), name);
    // A stored value that is no number counts as 0, not as missing, so `whenMissing` does not
    // apply to it.
    return value.Exists() ? AsNumber(value).value_or(0) : whenMissing;
}

bool WriteChannel(const std::string& name, int channel) {
    // Leaving `kNoChannel` unwritten counts as success.
    return channel == ImportOptions::kNoChannel || registry::WriteNumber(ArrangerKey(), name, channel + 1);
}

bool WriteSwitch(const char* name, bool on) {
    return registry::WriteNumber(ArrangerKey(), name, on);
}

}  // namespace

int ImportOptions::ChannelOfPart(int part) const {
    return yamahaChannelMap[part] == kNoChannel ? kDefaultChannels[part] : yamahaChannelMap[part];
}

std::optional<ImportOptions> LoadImportOptions() {
    if (!registry::CreateKey(ArrangerKey())) return std::nullopt;

    ImportOptions options;
    for (int part = 0; int& channel : options.yamahaChannelMap) channel = ReadChannel(PartChannelName(part++), channel);
    options.multipadChannel = ReadChannel(kMultipadChannel, options.multipadChannel);

    const registry::Value pattern = registry::Read(ArrangerKey(), kTrackName);
    if (pattern.type == registry::Value::Type::Text) options.trackNamePattern = pattern.text;

    options.convertGM = ReadSwitch(kConvertGM) != 0;
    options.midiFixMissing = ReadSwitch(kMidiFixMissing) == 1;
    // Has to follow the line above, whose result is its fallback. These two want exactly 1, the
    // switches around them any number but 0: a stored 2 turns on `convertGM` but not
    // `midiFixMissing`.
    options.yamahaFixMissing = ReadSwitch(kYamahaFixMissing, options.midiFixMissing) == 1;
    options.useFreeVariationsForAppend = ReadSwitch(kUseFreeVariations) != 0;
    return options;
}

std::optional<bool> LoadFreeVariationsSwitch() {
    if (!registry::CreateKey(ArrangerKey())) return std::nullopt;
    // A stored 2 is off here, though `LoadImportOptions` takes it as on.
    return ReadSwitch(kUseFreeVariations) == 1;
}

bool SaveImportOptions(const ImportOptions& options) {
    // The first failure ends the saving; what was written before it stays written.
    for (int part = 0; const int channel : options.yamahaChannelMap) {
        if (!WriteChannel(PartChannelName(part++), channel)) return false;
    }
    return WriteChannel(kMultipadChannel, options.multipadChannel) &&
           registry::WriteText(ArrangerKey(), kTrackName, options.trackNamePattern) &&
           WriteSwitch(kConvertGM, options.convertGM) && WriteSwitch(kMidiFixMissing, options.midiFixMissing) &&
           WriteSwitch(kYamahaFixMissing, options.yamahaFixMissing) &&
           WriteSwitch(kUseFreeVariations, options.useFreeVariationsForAppend);
}
