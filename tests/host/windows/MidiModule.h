// A MIDI module that ships, loaded and driven as a module host does it.
#pragma once

#include "tests/host/servers/Products.h"
#include "tests/host/windows/ModuleContext.h"
#include "tests/host/windows/PageFrame.h"
#include "tests/host/windows/Plugin.h"

namespace host {

/// The DLL and one effect of it. A call that does not answer 0 throws, which fails the test.
class MidiModule {
public:
    explicit MidiModule(const ModuleProduct& product);

    com::Ptr<IPluginFactory> Factory() const;
    IMidiEffect& Effect() const { return *effect_; }

    template <class Face>
    com::Ptr<Face> As() const {
        return com::Query<Face>(effect_.Get());
    }

    /// Initialises and configures the effect. `context` must outlive the module.
    void Open(ModuleContext& context);
    void Receive(HostEvents events) const;

    // Each returns what the module has sent meanwhile.
    HostEvents Block(Tick from, Tick to, HostEvents input = {}) const;
    HostEvents Input(Tick to, HostEvents input = {}) const;
    /// Starts, plays [0, end) of `song` in blocks, and stops.
    HostEvents Play(HostEvents song, Tick end, Tick blockLength) const;

    Bytes Chunk() const;
    ModuleResult SetChunk(const Bytes& chunk) const;

    /// The text that the module serves for its window.
    std::string Skin() const;

private:
    Dll dll_;
    com::Ptr<IMidiEffect> effect_;
    ModuleContext* context_ = nullptr;
};

/// The host's window for a module, with the module's view attached below the place of the presets.
class ViewFrame final : public Frame {
public:
    ViewFrame(const MidiModule& module, const std::string& title = "Test host");
    ~ViewFrame() { view_->detachFromParent(); }

    IPlugView& View() const { return *view_; }
    /// The window that the view was given as its parent.
    ui::Control ViewWindow() const { return viewWindow_; }

private:
    ui::Control viewWindow_;
    com::Ptr<IPlugView> view_;
};

}  // namespace host
