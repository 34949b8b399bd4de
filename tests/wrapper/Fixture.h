#pragma once

#include <gmock/gmock.h>

#include "tests/host/windows/MidiModule.h"
#include "tests/host/windows/StandInServer.h"

using Calls = std::vector<std::string>;

/// One of the real modules around the recording filter. However a test leaves the module, all that the host and the
/// filter have lent it must be back once it is released.
struct RecordedModule : testing::Test {
    void TearDown() override {
        module.reset();
        EXPECT_TRUE(context.IsSettled());
        EXPECT_EQ(recorder.filters, 0);
        EXPECT_EQ(recorder.pages, 0);
    }

    /// Opens the module, and forgets the calls that this makes.
    void Open() {
        module->Open(context);
        TakeCalls();
    }

    IMidiEffect& Effect() const { return module->Effect(); }
    Calls TakeCalls() { return std::exchange(recorder.calls, {}); }

    const host::ModuleProduct& product = host::kModules[0];
    host::RecordingStandIn server{product};
    host::Recorder& recorder = server.recorder;
    host::ModuleContext context;
    std::optional<host::MidiModule> module{product};
};

inline ULONG ReferencesOf(IUnknown& object) {
    object.AddRef();
    return object.Release();
}
