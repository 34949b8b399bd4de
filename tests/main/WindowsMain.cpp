#include <gtest/gtest.h>

#include "platform/Registry.h"
#include "shared/Module.h"
#include "tests/host/windows/Script.h"

namespace {

/// Starts each test without options, and fails the one whose dialogs did not come as it had scripted them.
class DialogWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { registry::DeleteTree(SuiteKey()); }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& problem : host::TakeScriptProblems()) ADD_FAILURE() << problem;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new DialogWatch);
    OleInitialize(nullptr);
    host::StartScript();
    const int status = RUN_ALL_TESTS();
    OleUninitialize();
    return status;
}
