/*
 * Opens a MIDI module's view with Kalvex standing in for its hosted filter, either to save a
 * picture or to leave it to the user.
 */
#include "Kalvex/ui/KalvexIds.h"
#include "tests/host/program/Demo.h"
#include "tests/host/windows/MidiModule.h"
#include "tests/host/windows/StandInServer.h"
#include "tests/host/windows/User.h"

namespace {

/// A module with its view open, and Kalvex in place of the filter that it hosts.
struct KalvexInModule {
    explicit KalvexInModule(const host::ModuleProduct& product) : server(product), module(product) {
        module.Open(context);
        frame.emplace(module, product.name + std::string{", with Kalvex as its filter"});
    }

    host::KalvexStandIn server;
    host::ModuleContext context;
    host::MidiModule module;
    // Optional because it can be made only once the module has been opened.
    std::optional<host::ViewFrame> frame;
};

}  // namespace

void DemonstrateModule(const std::string& folder) {
    const KalvexInModule shown{host::kModules[0]};
    host::Choose(host::Find(shown.frame->Handle(), IDC_TRACK_QUANTIZE), "Sixteenth");
    SavePicture(folder + "module-view.png", shown.frame->Handle());
}

void ShowModule(const host::ModuleProduct& product) {
    KalvexInModule{product}.frame->RunUntilClosed();
}
