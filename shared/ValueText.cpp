// The converters of ValueTypeDesc.h.
#include <charconv>
#include <limits>

#include "shared/Diagnostics.h"
#include "shared/NoteNames.h"
#include "shared/Text.h"
#include "shared/ValueTypeDesc.h"

namespace {

constexpr const char* kNoTimeInfo = "Unable to Convert timeInfoStruct (OmbrixUtils)";
constexpr int kFallbackPitch = 5;

/// With a decimal point whatever the host's locale, since that is what we read back.
std::string Fixed(double value, int decimals) {
    // 316 characters hold a sign, 309 digits, the point and up to five decimals, enough for the
    // largest double. std::to_chars adds no NUL, so the text ends at the pointer it returns.
    char text[std::numeric_limits<double>::max_exponent10 + 8];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, decimals).ptr};
}

int BeatsPerMeasure(const timeInfoStruct& time) {
    // The default also keeps zero out of the divisions in `val2str_time`.
    return time.beatsPerMeasure > 0 ? time.beatsPerMeasure : timeInfoStruct{}.beatsPerMeasure;
}

int NumberAt(const std::vector<int>& numbers, std::size_t index, int fallback) {
    return index < numbers.size() ? numbers[index] : fallback;
}

int ParsePitchName(std::string_view text) {
    int found = kFallbackPitch;
    std::size_t longest = 0;
    for (int pitch = 0; pitch < kOctave; ++pitch) {
        for (const std::string_view name : {NoteNameTable.sharp[pitch], NoteNameTable.flat[pitch]}) {
            // The longest match wins, whatever the order of the table: "d#4" begins with both "D"
            // and "D#", and is a D#.
            if (name.size() <= longest || !StartsWithIgnoringCase(text, name)) continue;
            found = pitch;
            longest = name.size();
        }
    }
    return found;
}

}  // namespace

int TicksPerBeat(const std::optional<timeInfoStruct>& time) {
    // At least 1 in every case, so the converters may divide by it.
    return time && time->ticksPerBeat > 0 ? time->ticksPerBeat : timeInfoStruct{}.ticksPerBeat;
}

std::vector<int> NumbersIn(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    std::vector<int> numbers;
    for (std::size_t at = 0; (at = text.find_first_of(kDigits, at)) != text.npos;
         at = text.find_first_not_of(kDigits, at)) {
        // `at` stands on a digit, so `ParseInt` has a result to dereference. It stops at the first
        // other character and saturates: "1:02:0480" gives 1, 2 and 480.
        numbers.push_back(*ParseInt(text.substr(at)));
    }
    return numbers;
}

int ParseNoteName(std::string_view text) {
    // 64 bits, because a saturated octave times `kOctave` would overflow an int. With twelve
    // pitches to an octave, "d#4" gives 3 + 4 * 12 = 51. A missing octave counts as 0.
    const std::int64_t octave = NumberAt(NumbersIn(text), 0, 0);
    return int(std::min<std::int64_t>(ParsePitchName(text) + octave * kOctave, kKeyCount - 1));
}

std::string val2str_int(const ValueTypeDesc& desc) {
    return Fixed(desc.Value(), 0);
}

std::string val2str_dec1(const ValueTypeDesc& desc) {
    return Fixed(desc.Value(), 1);
}

std::string val2str_dec2(const ValueTypeDesc& desc) {
    return Fixed(desc.Value(), 2);
}

std::string val2str_any(const ValueTypeDesc& desc) {
    return desc.Value() == 0 ? "Any" : val2str_int(desc);
}

std::string val2str_percent(const ValueTypeDesc& desc) {
    return val2str_int(desc) + " %";
}

std::string val2str_percent1(const ValueTypeDesc& desc) {
    return Fixed(desc.Value(), desc.IsReal() ? 1 : 0) + " %";
}

std::string val2str_key(const ValueTypeDesc& desc) {
    if (desc.IsReal()) return "Error";
    const int key = desc.IntValue();
    // A negative key turns into a huge index here and fails the size test, so it is never looked
    // up.
    const bool named = desc.keyNames && std::size_t(key) < desc.keyNames->size() && !(*desc.keyNames)[key].empty();
    return named ? KeyName(key) + " - " + (*desc.keyNames)[key] : KeyName(key);
}

double str2val_key(const ValueTypeDesc& desc, std::string_view text) {
    return desc.IsReal() ? 0 : ParseNoteName(text);
}

std::string val2str_time(const ValueTypeDesc& desc) {
    if (desc.IsReal()) return "ERROR_val2str_time";
    const auto& info = desc.timeInfo;
    const Tick time = desc.IntValue();
    int measure = 1, beat = 1, tick = 1;
    if (!info) {
        ShowInfoBox(kNoTimeInfo);
    } else if (!info->meterMap || FAILED(info->meterMap->TicksToMBT(time, &measure, &beat, &tick))) {
        // Without a usable meter map all measures have the same length. At 120 ticks and 4 beats,
        // 600 ticks are 5 whole beats: measure 5 / 4 + 1 = 2, beat 5 % 4 + 1 = 2, tick 0. Measures
        // and beats count from 1, ticks from 0.
        const std::int64_t beats = time / TicksPerBeat(info);
        measure = ClampTicks(beats / BeatsPerMeasure(*info) + 1);
        beat = int(beats % BeatsPerMeasure(*info) + 1);
        tick = time % TicksPerBeat(info);
    }
    return Format("%d:%02d:%04d", measure, beat, tick);
}

double str2val_time(const ValueTypeDesc& desc, std::string_view text) {
    if (desc.IsReal()) return 0;
    const auto& info = desc.timeInfo;
    if (!info) {
        ShowInfoBox(kNoTimeInfo);
        return 0;
    }
    const std::vector<int> numbers = NumbersIn(text);
    // Parts left out stand for the start of the measure: "5" means measure 5, beat 1, tick 0.
    const int measure = NumberAt(numbers, 0, 0), beat = NumberAt(numbers, 1, 1), tick = NumberAt(numbers, 2, 0);
    if (info->meterMap) return info->meterMap->MBTToTicks(measure, beat, tick);
    // The reverse of `val2str_time`: "2:02:0000" gives 1 * 4 + 2 - 1 = 5 beats, or 600 ticks.
    // Clamping the beats first keeps the next product within 64 bits.
    const std::int64_t beats = ClampTicks(std::int64_t{measure - 1} * BeatsPerMeasure(*info) + beat - 1);
    return ClampTicks(beats * TicksPerBeat(info) + tick);
}

std::string val2str_dur(const ValueTypeDesc& desc) {
    if (desc.IsReal()) return "ERROR_val2str_dur";
    const int ticks = desc.IntValue(), beat = TicksPerBeat(desc.timeInfo);
    // Beats count from 0 here, unlike in a time: 250 ticks at 120 to the beat read "2:0010".
    return ticks < beat ? Format("%d", ticks) : Format("%d:%04d", ticks / beat, ticks % beat);
}

double str2val_dur(const ValueTypeDesc& desc, std::string_view text) {
    if (desc.IsReal()) return 0;
    const std::vector<int> numbers = NumbersIn(text);
    // A single number means ticks, not beats, and a text without digits means 1 tick.
    if (numbers.size() < 2) return NumberAt(numbers, 0, 1);
    return ClampTicks(std::int64_t{numbers[0]} * TicksPerBeat(desc.timeInfo) + numbers[1]);
}
