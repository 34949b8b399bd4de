/*
 * Converts values to text and back for each kind tried here, then checks which values are stored
 * and what a change of kind keeps. Texts of times depend on the time info given with the kind: a
 * fixed meter, a meter map from the test host, or nothing usable. In the last case a message box
 * appears, which the test has to take.
 */
#include <gmock/gmock.h>

#include "shared/ValueTypeDesc.h"
#include "tests/host/Context.h"
#include "tests/standins/StandIns.h"

namespace {

using enum ValueKind;

// 480 ticks to a beat and four beats to a bar, so a bar has 1920.
const timeInfoStruct kFourFour{480, 4};

TEST(ValueTypeDesc, WritesEachKindAndReadsItBack) {
    // Bars and beats of a time count from 1: 2400 is 1920 + 480, hence "2:02:0000". Durations
    // count whole beats from 0: 970 is 2 * 480 + 10, hence "2:0010", and less than a beat is
    // written as plain ticks.
    const struct {
        ValueKind kind;
        double value;
        const char* text;
    } cases[]{
        {Key, 63, "D#5"},          {Time, 0, "1:01:0000"},  {Time, 2400, "2:02:0000"}, {Duration, 479, "479"},
        {Duration, 970, "2:0010"}, {Wheel, -8192, "-8192"}, {Percentage, 50, "50 %"},  {RealPercentage, 33.5, "33.5 %"},
        {CountOrAny, 0, "Any"},    {CountOrAny, 3, "3"},
    };
    for (const auto& [kind, value, text] : cases) {
        const ValueTypeDesc desc{kind, kFourFour};
        EXPECT_EQ(desc.TextOf(value), text);
        EXPECT_EQ(desc.ValueOf(text), value) << text;
    }
}

TEST(ValueTypeDesc, ReadsWhateverIsTyped) {
    // Missing parts have defaults: "3" is the start of bar 3, 2 * 1920, and an empty time is bar
    // 0, one bar before the start. A hyphen before the octave is no minus sign, so "db-1" is 12 +
    // 1. Keys stop at 127, but 300 passes as a `MidiValue`, since reading a text does not apply
    // that range.
    const struct {
        ValueKind kind;
        const char* text;
        double value;
    } cases[]{
        {Key, "d#4", 51},
        {Key, "Eb", 3},
        {Key, "db-1", 13},
        {Key, "bb2", 34},
        {Key, "x", 5},
        {Key, "G12", 127},
        {Key, "C99999999999", 127},
        {Time, "3 1 0", 3840},
        {Time, "3", 3840},
        {Time, "", -1920},
        {Time, "99999999999:99999999999", kLastTick},
        {Duration, "", 1},
        {Duration, "99999999 0", kLastTick},
        {MidiValue, "300", 300},
        {MidiValue, "none", 0},
    };
    for (const auto& [kind, text, value] : cases)
        EXPECT_EQ(ValueTypeDesc(kind, kFourFour).ValueOf(text), value) << text;
}

TEST(ValueTypeDesc, StoresAValueOutOfRangeOnlyByForce) {
    ValueTypeDesc desc{MidiValue};
    EXPECT_TRUE(desc.SetValue(38.6));
    EXPECT_FALSE(desc.SetValue(200));
    EXPECT_EQ(desc.Value(), 38);
    // Force stores the nearest value in range, yet the answer still says that 200 did not fit.
    EXPECT_FALSE(desc.SetValue(200, true));
    EXPECT_EQ(desc.Value(), 127);
    desc.SetIntRange(0, -1);  // over an empty list
    EXPECT_EQ(desc.Value(), 0);
}

TEST(ValueTypeDesc, TimesGoByTheMeterMapAndSurviveAHostWithoutAClock) {
    host::Context host;
    host.meters = {{1, 3, 2}};
    const ValueTypeDesc waltz{Time, timeInfoStruct{480, 4, com::Ptr<IMfxMeterMap>{&host}}};
    // In three-four time a bar has 1440 ticks, and 1925 is 1440 + 480 + 5.
    EXPECT_EQ(waltz.TextOf(1925), "2:02:0005");
    EXPECT_EQ(waltz.ValueOf("3:01:0000"), 2880);
    EXPECT_THAT(waltz.spans, testing::ElementsAre(-9600, -4800, -480));

    EXPECT_EQ(ValueTypeDesc(Time, timeInfoStruct{kNoResolution, 0}).TextOf(600), "2:02:0000");

    EXPECT_EQ(ValueTypeDesc{Time}.TextOf(600), "1:01:0001");
    EXPECT_EQ(standin::TakeBoxes().at(0).text, "Unable to Convert timeInfoStruct (OmbrixUtils)");
}

TEST(ValueTypeDesc, OnlyTheCellPresetDropsTheContext) {
    ValueTypeDesc desc;
    // Key 0 has an empty name and key 2 lies past the end of the list, so both show the bare key;
    // only key 1 gets a suffix.
    desc.keyNames = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"", "Repeat"});
    desc.SetEditValueKind(Key);
    EXPECT_EQ(desc.TextOf(0) + desc.TextOf(2) + desc.TextOf(1), "C0D0C#0 - Repeat");
    desc.SetKind(Byte);  // which cells do not know
    EXPECT_EQ(desc.TextOf(1), "C#0 - Repeat");
    desc.SetKind(Key);
    EXPECT_EQ(desc.TextOf(1), "C#0");
    desc.SetKind(Duration, kFourFour);
    EXPECT_EQ(desc.TextOf(481), "1:0001");
}

}  // namespace
