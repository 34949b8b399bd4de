// The filters that the modules host are other makers'. These servers take their place in the test's own registry.
#pragma once

#include "tests/host/servers/Products.h"
#include "tests/host/servers/Recorder.h"
#include "tests/host/windows/Plugin.h"

namespace host {

/// Registered, for as long as it lives, under the two class ids that one module asks for.
class StandInServer {
public:
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

protected:
    StandInServer(const ModuleProduct& product, const char* file);

    const ModuleProduct& product_;
    std::string path_;
};

/// Hands out the real Kalvex and its page.
class KalvexStandIn : StandInServer {
public:
    explicit KalvexStandIn(const ModuleProduct& product);
};

class RecordingStandIn : StandInServer {
    Dll dll_;

public:
    /// Starts with an empty record.
    explicit RecordingStandIn(const ModuleProduct& product);
    ~RecordingStandIn() { recorder = {}; }

    Recorder& recorder;
};

}  // namespace host
