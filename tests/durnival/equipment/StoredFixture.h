#pragma once

#include <gmock/gmock.h>

#include <future>

#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/equipment/FreshLibraries.h"
#include "tests/durnival/equipment/Project.h"
#include "tests/standins/StandIns.h"

/// For native tests of loading and saving. Any box or dialog that opens while the lock is held fails the test.
class StoredFixture : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    static constexpr char kFolder[] = "D:\\";

    StoredFixture() {
        for (const char* table : {"meg", "drm", "nam"}) system.files[ModuleFilePath(table)] = {};
        system.whilePrompting = [] {
            const auto isFree = [] { return std::unique_lock{GlobalCriticalSection, std::try_to_lock}.owns_lock(); };
            EXPECT_TRUE(std::async(std::launch::async, isFree).get()) << "playback would wait for the user";
        };
    }

    /// "caption: text" of each box shown since the last call.
    static Texts Boxes() {
        Texts texts;
        for (const standin::Box& box : standin::TakeBoxes()) texts.push_back(box.caption + ": " + box.text);
        return texts;
    }

    standin::System& system = standin::TheSystem();

private:
    FreshLibraries fresh_;
};
