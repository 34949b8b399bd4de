/*
 * Checks how the global options are loaded from registry values, saved to them, and kept in memory
 * for CurrentGlobalOptions. The names of the values count from one and the lists from zero, so
 * "stylepath2" is the second folder.
 */
#include "tests/durnival/equipment/StoredFixture.h"

namespace {

using GlobalOptionsTest = StoredFixture;
using Type = registry::Value::Type;

TEST_F(GlobalOptionsTest, ComeFromAndGoToTheRegistry) {
    auto& values = system.registry["HKCU\\Software\\Trolvane\\Durnival"];
    values = {{"stylepath2", {Type::Text, "C:\\Styles"}},
              {"stylepath3", {Type::Bytes, "no text"}},
              {"defaultArpPreset4", {Type::Text, "a.apf"}}};
    int threshold = kDefaultSkipThreshold;
    ASSERT_TRUE(LoadGlobalOptions(threshold));
    // A value of the wrong type counts as empty, here the bytes under "stylepath3".
    EXPECT_EQ(CurrentGlobalOptions(), (GlobalOptions{{"", "C:\\Styles"}, {"", "", "", "a.apf"}}));
    EXPECT_EQ(threshold, 4000);

    // A text is read up to its first non-digit, so "25 ms" gives 25. A type that is neither number
    // nor text gives 0, not the default.
    for (const auto& [value, expected] : {std::pair<registry::Value, int>{{Type::Number, "", 70}, 70},
                                          {{Type::Text, "25 ms"}, 25},
                                          {{Type::Other}, 0}}) {
        values["onevent_bug"] = value;
        LoadGlobalOptions(threshold);
        EXPECT_EQ(threshold, expected);
    }

    ASSERT_TRUE(SaveGlobalOptions({{"S"}, {"", "P"}}));
    EXPECT_EQ((Texts{values["stylepath1"].text, values["stylepath2"].text, values["defaultArpPreset2"].text}),
              (Texts{"S", "", "P"}));
}

// Saving reports the failure but still changes the options in memory, and the failed load after it
// must not overwrite them.
TEST_F(GlobalOptionsTest, HoldForThisRunWhenTheRegistryRefuses) {
    system.registryDenied = true;
    EXPECT_FALSE(SaveGlobalOptions({{"S"}}));
    int threshold = 1;
    EXPECT_FALSE(LoadGlobalOptions(threshold));
    EXPECT_EQ(CurrentGlobalOptions().styleFolders[0], "S");
}

}  // namespace
