// A number as an editor shows it: its range, its steps, and the conversions to and from text.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/MfxInterfaces.h"

enum class ValueKind {
    Key,
    MidiValue,
    Time,
    Count,
    Byte,
    SignedNumber,
    Channel,
    Duration,
    Wheel,
    Value14Bit,
    Count14Bit,
    Offset,
    Percentage,
    RealPercentage,
    Percent100,
    CountOrAny,
};

/// How times and durations read. A number that is not positive stands for its default.
struct timeInfoStruct {
    int ticksPerBeat = 120;
    int beatsPerMeasure = 4;
    com::Ptr<IMfxMeterMap> meterMap;  ///< when there is one, it converts the times
};

/// Which key is held while a value is stepped or dragged.
enum StepModifier { kPlainStep, kCtrlStep, kShiftStep };

/// A plain value: it owns its context, so a copy may outlive whatever it was made from. After a change of the meter
/// or the names, hand it the context again. A converter of your own captures what it needs by value.
class ValueTypeDesc {
public:
    using Steps = std::array<double, 3>;  ///< by `StepModifier`

    ValueTypeDesc() = default;
    /// With `SetEditValueKind`, and `time` as the context.
    explicit ValueTypeDesc(ValueKind kind, const std::optional<timeInfoStruct>& time = {});

    /// The preset for a grid cell. Keeps `time` for times and durations and drops any other context. Does nothing for
    /// `Byte`, `Offset` and `CountOrAny`. Neither preset changes the value.
    void SetKind(ValueKind kind, const std::optional<timeInfoStruct>& time = {});
    /// The preset for an edit field. Takes `time` for `Time` alone, and otherwise leaves the context as it is.
    void SetEditValueKind(ValueKind kind, const std::optional<timeInfoStruct>& time = {});

    /// Both move the value into the new range.
    void SetIntRange(int minimum, int maximum);
    void SetRealRange(double minimum, double maximum);

    bool IsReal() const { return real_; }
    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }
    double Value() const { return real_ ? value_ : IntValue(); }
    int IntValue() const;

    /// True when `value` lies in the range. One that does not is ignored, or with `force` clamped.
    bool SetValue(double value, bool force = false);
    void CopyValueFrom(const ValueTypeDesc& other) { SetValue(other.Value(), true); }

    std::string ToText() const;
    /// The text of another value, such as the end of a slider.
    std::string TextOf(double value) const;
    /// What a text means, whatever the range.
    double ValueOf(std::string_view text) const;
    /// Stores it without clamping.
    void FromText(std::string_view text) { value_ = ValueOf(text); }

    Steps increments{1, 2, 3};
    /// How far the slider reaches. Positive n: the whole range for a plain step, else an nth of it to each side.
    /// Negative -s: s to each side.
    Steps spans{1, 5, 20};

    /// Without them the value is a plain number.
    std::function<std::string(const ValueTypeDesc&)> val2str;
    std::function<double(const ValueTypeDesc&, std::string_view)> str2val;

    std::optional<timeInfoStruct> timeInfo;
    std::shared_ptr<const std::vector<std::string>> keyNames;  ///< by key; shared, since every cell holds a copy

private:
    void ApplyPreset(ValueKind kind, const std::optional<timeInfoStruct>& time);

    bool real_ = false;
    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 100;
};

std::string val2str_int(const ValueTypeDesc& desc);
std::string val2str_dec1(const ValueTypeDesc& desc);
std::string val2str_dec2(const ValueTypeDesc& desc);
std::string val2str_any(const ValueTypeDesc& desc);
std::string val2str_percent(const ValueTypeDesc& desc);
std::string val2str_percent1(const ValueTypeDesc& desc);
std::string val2str_key(const ValueTypeDesc& desc);   ///< "D#5", or "D#5 - name"
std::string val2str_time(const ValueTypeDesc& desc);  ///< "2:02:0000"
std::string val2str_dur(const ValueTypeDesc& desc);   ///< "100", or "2:0010"

double str2val_key(const ValueTypeDesc& desc, std::string_view text);
double str2val_time(const ValueTypeDesc& desc, std::string_view text);
double str2val_dur(const ValueTypeDesc& desc, std::string_view text);

/// The key 0..127 of a name such as "d#4" or "Eb". A text that begins with no note name is taken for an F.
int ParseNoteName(std::string_view text);

/// Every run of digits in the text, as a number. Signs count for nothing.
std::vector<int> NumbersIn(std::string_view text);

/// The beat of a context, or the default one.
int TicksPerBeat(const std::optional<timeInfoStruct>& time);
