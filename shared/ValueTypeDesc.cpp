/*
 * Keeps a number within a range and converts it to and from text. A preset table supplies the
 * range, steps and converters for a `ValueKind`, and the two setters adjust the result for a grid
 * cell or an edit field. `SetValue` enforces the range, while `FromText` and `TextOf` bypass it,
 * so the stored number can lie outside. The converters get the whole object, because they also
 * need its context: meter, key names and whether it is real.
 */
#include "shared/ValueTypeDesc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shared/Text.h"

namespace {

using Steps = ValueTypeDesc::Steps;

struct Preset {
    int minimum;
    int maximum;
    Steps increments;
    Steps spans;
    std::string (*val2str)(const ValueTypeDesc&) = val2str_int;
    double (*str2val)(const ValueTypeDesc&, std::string_view) = nullptr;
};

constexpr Steps kSmallSteps{1, 5, 20};
constexpr Steps kWideSteps{1, 32, 256};

/// By `ValueKind`, as an edit field takes them.
constexpr Preset kPresets[]{
    {0, 127, {1, 6, 12}, {1, 4, 8}, val2str_key, str2val_key},              // Key
    {0, 127, kSmallSteps, kSmallSteps},                                     // MidiValue
    {0, kLastTick, {}, {}, val2str_time, str2val_time},                     // Time: its steps follow the beat
    {1, 256, kSmallSteps, kSmallSteps},                                     // Count
    {0, 255, kSmallSteps, kSmallSteps},                                     // Byte
    {-99999, 99999, {1, 10, 50}, {1, -200, -50}},                           // SignedNumber
    {1, 16, {1, 4, 8}, {1, 2, 4}},                                          // Channel
    {0, kLastTick, {1, 10, 50}, {1, -200, -50}, val2str_dur, str2val_dur},  // Duration
    {-8192, 8191, kWideSteps, kWideSteps},                                  // Wheel
    {0, 16383, kWideSteps, kWideSteps},                                     // Value14Bit
    {1, 16384, kWideSteps, kWideSteps},                                     // Count14Bit
    {-256, 256, kSmallSteps, kSmallSteps},                                  // Offset
    {1, 1000, kSmallSteps, kSmallSteps, val2str_percent},                   // Percentage
    {1, 1000, kSmallSteps, kSmallSteps, val2str_percent1},                  // RealPercentage
    {0, 100, {1, 2, 50}, {1, 2, 5}, val2str_percent},                       // Percent100
    {0, 16, {1, 4, 8}, {1, 2, 4}, val2str_any},                             // CountOrAny
};
// `ApplyPreset` uses the kind as an index, so the rows must stand in the order of the enum. This
// catches a missing row but not two that are swapped.
static_assert(std::size(kPresets) == std::size_t(ValueKind::CountOrAny) + 1);

constexpr int kSignedCellLimit = 9999;
constexpr Steps kPercentCellIncrements{1, 2, 5};

}  // namespace

ValueTypeDesc::ValueTypeDesc(ValueKind kind, const std::optional<timeInfoStruct>& time) : timeInfo(time) {
    ApplyPreset(kind, time);
    // Forced, so that a range without 0 starts at its nearest end: a `Count` starts at 1.
    SetValue(0, true);
}

void ValueTypeDesc::SetKind(ValueKind kind, const std::optional<timeInfoStruct>& time) {
    using enum ValueKind;
    if (kind == Byte || kind == Offset || kind == CountOrAny) return;
    ApplyPreset(kind, time);
    if (kind == SignedNumber) {
        minimum_ = -kSignedCellLimit;
        maximum_ = kSignedCellLimit;
    }
    if (kind == Percent100) increments = kPercentCellIncrements;
    timeInfo = kind == Time || kind == Duration ? time : std::nullopt;
    // Key names must therefore be set after this call, not before it.
    keyNames.reset();
}

void ValueTypeDesc::SetEditValueKind(ValueKind kind, const std::optional<timeInfoStruct>& time) {
    ApplyPreset(kind, time);
    if (kind == ValueKind::Time) timeInfo = time;
}

// The value is left alone and may lie outside the new range until `SetValue` or a range setter
// moves it.
void ValueTypeDesc::ApplyPreset(ValueKind kind, const std::optional<timeInfoStruct>& time) {
    const Preset& preset = kPresets[int(kind)];
    real_ = kind == ValueKind::RealPercentage;
    minimum_ = preset.minimum;
    maximum_ = preset.maximum;
    increments = preset.increments;
    spans = preset.spans;
    val2str = preset.val2str;
    // A null function pointer makes an empty std::function, which is what `ValueOf` tests for.
    str2val = preset.str2val;
    if (kind == ValueKind::Time) {
        // At 120 ticks to the beat the steps are 1, 20 and 120, and the slider reaches 2400, 1200
        // or 120 ticks to each side. They are worked out once, so a new resolution needs the
        // preset again.
        const double beat = TicksPerBeat(time);
        increments = {1, 20, beat};
        spans = {-20 * beat, -10 * beat, -beat};
    }
}

void ValueTypeDesc::SetIntRange(int minimum, int maximum) {
    SetRealRange(minimum, maximum);
    // Must come last, since `SetRealRange` sets the flag. A fraction may survive in `value_`, but
    // `Value` then drops it: 2.5 reads as 2.
    real_ = false;
}

void ValueTypeDesc::SetRealRange(double minimum, double maximum) {
    real_ = true;
    minimum_ = minimum;
    // std::clamp, used in `SetValue`, requires that the lower bound does not exceed the upper.
    maximum_ = std::max(minimum, maximum);  // the indices of an empty list run from 0 to -1
    SetValue(value_, true);
}

int ValueTypeDesc::IntValue() const {
    // `FromText` can store any number, and casting a double that does not fit an int is undefined.
    return int(std::clamp<double>(value_, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool ValueTypeDesc::SetValue(double value, bool force) {
    // NaN would pass through std::clamp unchanged, so not even `force` lets it in.
    if (std::isnan(value)) return false;
    // Tested before the fraction is cut off: with a maximum of 127, 127.5 is out of range, and
    // `force` stores 127. Within the range an integer value of 5.9 is stored as 5.
    const bool inRange = value >= minimum_ && value <= maximum_;
    if (inRange || force) value_ = std::clamp(real_ ? value : std::trunc(value), minimum_, maximum_);
    return inRange;
}

std::string ValueTypeDesc::ToText() const {
    if (val2str) return val2str(*this);
    return real_ ? val2str_dec1(*this) : val2str_int(*this);
}

std::string ValueTypeDesc::TextOf(double value) const {
    ValueTypeDesc other = *this;
    // Set directly, so a number outside the range is shown as it is and not clamped.
    other.value_ = value;
    return other.ToText();
}

double ValueTypeDesc::ValueOf(std::string_view text) const {
    if (str2val) return str2val(*this, text);
    // A text without a number counts as 0.
    return real_ ? ParseReal(text).value_or(0) : ParseInt(text).value_or(0);
}
