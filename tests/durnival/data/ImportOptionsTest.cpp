/*
 * Checks the import options on their way from the registry and back. Values that are absent take
 * defaults, while a refused registry makes loading return nothing and saving return false. Stored
 * channels count from one, those in the options from zero.
 */
#include <gmock/gmock.h>

#include "Durnival/data/GlobalOptions.h"
#include "Durnival/data/ImportOptions.h"
#include "tests/standins/StandIns.h"

namespace {

TEST(ImportOptions, ANewUserGetsTheDefaultsAndOnlyADeniedKeyFails) {
    EXPECT_EQ(LoadImportOptions(), ImportOptions{});
    standin::TheSystem().registryDenied = true;
    EXPECT_EQ(LoadImportOptions(), std::nullopt);
    EXPECT_FALSE(SaveImportOptions({}));
}

// A channel may be stored as text or number: "12" becomes 11. The stored 0 becomes -1 in the map,
// and ChannelOfPart then answers with the default of that part, 9.
TEST(ImportOptions, ChannelsCountFromOneAndABadOnePlaysOnItsDefault) {
    registry::WriteText(ArrangerKey(), "YamahaImportChannel05", "12");
    registry::WriteNumber(ArrangerKey(), "YamahaImportChannel06", 16);
    registry::WriteNumber(ArrangerKey(), "YamahaImportChannel09", 0);
    registry::WriteNumber(ArrangerKey(), "YamahaImportMultipadChannel", 17);
    const ImportOptions options = LoadImportOptions().value();
    EXPECT_THAT(options.yamahaChannelMap,
                testing::ElementsAre(0, 1, 2, 3, 11, 15, 6, 7, -1, 9, 10, 11, 12, 13, 14, 15));
    EXPECT_EQ(options.ChannelOfPart(8), 9);
    EXPECT_EQ(options.ChannelOfMultipads(), 0);

    EXPECT_TRUE(SaveImportOptions(options));
    EXPECT_EQ(registry::Read(ArrangerKey(), "YamahaImportChannel08").number, 8u);
    EXPECT_EQ(registry::Read(ArrangerKey(), "YamahaImportChannel10").number, 10u);
    // The multipad channel out of range is stored again as it was, although ChannelOfMultipads
    // plays it on 0.
    EXPECT_EQ(registry::Read(ArrangerKey(), "YamahaImportMultipadChannel").number, 17u);
}

TEST(ImportOptions, TheYamahaSwitchFollowsTheMidiOneUntilItIsStored) {
    registry::WriteNumber(ArrangerKey(), "MidiImportFixMissing", 1);
    EXPECT_TRUE(LoadImportOptions()->yamahaFixMissing);

    // The two switches differ on purpose: once the Yamaha one is stored as false, the MIDI one
    // must no longer decide it.
    const ImportOptions chosen{.multipadChannel = 9,
                               .trackNamePattern = "%t",
                               .convertGM = true,
                               .midiFixMissing = true,
                               .yamahaFixMissing = false,
                               .useFreeVariationsForAppend = true};
    ASSERT_TRUE(SaveImportOptions(chosen));
    EXPECT_EQ(LoadImportOptions(), chosen);
}

}  // namespace
