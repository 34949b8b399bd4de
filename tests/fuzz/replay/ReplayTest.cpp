#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/fuzz/Targets.h"

namespace {

using Fuzz = testing::TestWithParam<const fuzz::Target*>;

TEST_P(Fuzz, SeedsLoadAndPastFaultsStayMended) {
    const fuzz::Target& target = *GetParam();
    for (int number = 0; const Bytes& seed : target.seeds()) EXPECT_TRUE(target.Run(seed)) << "seed " << ++number;

    // Each is named for its target and for what went wrong. Refusing it is as good as playing it.
    for (const auto& entry : std::filesystem::directory_iterator{TROLVANE_FAULTS}) {
        if (!entry.path().filename().string().starts_with(std::string{target.name} + '-')) continue;
        std::ifstream file{entry.path(), std::ios::binary};
        const Bytes input{std::istreambuf_iterator<char>{file}, {}};
        EXPECT_NO_THROW(target.Run(input)) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::Range(fuzz::kTargets.begin(), fuzz::kTargets.end()),
                         [](const auto& test) { return test.param->name; });

}  // namespace
