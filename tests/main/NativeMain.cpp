#include <gtest/gtest.h>

#include "tests/standins/StandIns.h"

namespace {

/// Gives each test a fresh system, and fails the one that has not accounted for a message box.
class SystemWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { standin::Reset(); }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const standin::Box& box : standin::TakeBoxes()) {
            ADD_FAILURE() << "Unexpected message box '" << box.caption << "': " << box.text;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SystemWatch);
    return RUN_ALL_TESTS();
}
