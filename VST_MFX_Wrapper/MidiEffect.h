// What every MIDI module is to a host: five faces, the binding to the host, and the skin of its window.
// On its own it passes events on, and has no state to store and no view.
#pragma once

#include "VST_MFX_Wrapper/ModuleInterfaces.h"

/// No module defines parameters. So the controller finds none, and no timer runs to announce their changes.
class CMidiEffect
    : public com::Object<IMidiEffect, IGenericPlugController, IPersistentChunk, IUIFactory2, IViewFactory> {
public:
    struct Traits {
        GUID classId{};
        int infoFlag = 0;
        bool hasChunk = false;
        int skinTemplateId = 0;
    };

    /// An effect that is bound to a host already is terminated first.
    ModuleResult STDMETHODCALLTYPE initialize(FUnknown* context) noexcept override;
    ModuleResult STDMETHODCALLTYPE terminate() noexcept override;
    ModuleResult STDMETHODCALLTYPE getInfo(EffectInfoRecord* info) noexcept override;
    ModuleResult STDMETHODCALLTYPE configure(int) noexcept override { return kAccepted; }
    ModuleResult STDMETHODCALLTYPE receiveEvent(HostMidiEvent* event) noexcept override;
    ModuleResult STDMETHODCALLTYPE playAction(Tick, Tick, HostFlag) noexcept override { return kAccepted; }
    ModuleResult STDMETHODCALLTYPE positAction(Tick) noexcept override { return kAccepted; }
    ModuleResult STDMETHODCALLTYPE swapAction(Tick, Tick) noexcept override { return kAccepted; }
    ModuleResult STDMETHODCALLTYPE stopAction(Tick time) noexcept override;
    ModuleResult STDMETHODCALLTYPE startAction(Tick time) noexcept override;

    ModuleResult STDMETHODCALLTYPE findParameterByName(const char* name, PlugParameter** parameter) noexcept override;
    ModuleResult STDMETHODCALLTYPE parameterChanged(PlugParameter*, std::int32_t) noexcept override { return kRefused; }
    int STDMETHODCALLTYPE parameterCount() noexcept override { return 0; }
    ModuleResult STDMETHODCALLTYPE readParameterName(int, char*) noexcept override { return kRefused; }
    ModuleResult STDMETHODCALLTYPE findParameterByTag(int tag, PlugParameter** parameter) noexcept override;

    ModuleResult STDMETHODCALLTYPE readChunkId(GUID* id) noexcept override;
    ModuleResult STDMETHODCALLTYPE setChunk(const void*, std::int32_t) noexcept override { return kRefused; }
    ModuleResult STDMETHODCALLTYPE getChunk(void* data, std::int32_t* size) noexcept override;

    ModuleResult STDMETHODCALLTYPE findUIObject(const char* name, IPlugController** object) noexcept override;
    ModuleResult STDMETHODCALLTYPE readSkinTemplate(const char* name, char* nameCopy, void* buffer,
                                                    std::int32_t* size) noexcept override;
    ModuleResult STDMETHODCALLTYPE readSkinResource(const char* text, void* buffer,
                                                    std::int32_t* size) noexcept override;

    ModuleResult STDMETHODCALLTYPE createView(const char* name, RECT* rect, IPlugView** view) noexcept override;
    ModuleResult STDMETHODCALLTYPE slot4(std::int32_t) noexcept override { return kRefused; }

protected:
    explicit CMidiEffect(const Traits& traits) : traits_(traits) {}

    /// Null outside `initialize` and `terminate`.
    HostMidiEventInterface* HostEvents() const { return hostEvents_.Get(); }
    bool IsStarted() const { return started_; }

private:
    void* FindFace(const GUID& iid) noexcept override;

    Traits traits_;
    bool started_ = false;
    com::Ptr<FUnknown> context_;
    com::Ptr<HostMidiEventInterface> hostEvents_;
};
