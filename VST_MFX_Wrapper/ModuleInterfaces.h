// The interfaces between a MIDI-module host and its modules. They are laid out as COM's, and the order of the methods
// is the hosts'. Ids and slots are known, but the argument lists marked "inferred" follow only from how a method is
// used. The callee clears the stack, so look here first when a host crashes in a call.
#pragma once

#include <cstdint>

#include "shared/HostServices.h"
#include "shared/Ticks.h"

/// It has the id and the three slots of IUnknown.
using FUnknown = IUnknown;

/// One of the two values below, or one of COM's failures.
using ModuleResult = HRESULT;
inline constexpr ModuleResult kAccepted = 0;
inline constexpr ModuleResult kRefused = 1;

/// A truth value of the host. Only its low byte is read, which is right for a bool and for an int.
using HostFlag = std::uint8_t;

/// The host's own objects, which a module only passes around.
struct HostMidiEvent;
struct PlugParameter;

struct FactoryInfoRecord {
    char vendor[64];
    char url[256];
    char email[128];
    std::int32_t flags;
};

struct ClassInfoRecord {
    GUID classId;
    std::int32_t cardinality;
    char category[32];
    char name[64];
};

struct EffectInfoRecord {
    std::uint32_t size;  ///< set by the host
    std::int32_t flag;
};

static_assert(sizeof(FactoryInfoRecord) == 452 && sizeof(ClassInfoRecord) == 116 && sizeof(EffectInfoRecord) == 8);

// What a module implements.

struct IPluginFactory : FUnknown {
    static constexpr GUID kIid = com::Guid("{7A4D811C-5211-4A1F-AED9-D2EE0B43BF9F}");

    virtual ModuleResult STDMETHODCALLTYPE readFactoryInfo(FactoryInfoRecord* info) = 0;
    virtual int STDMETHODCALLTYPE classCount() = 0;
    virtual ModuleResult STDMETHODCALLTYPE readClassInfo(int index, ClassInfoRecord* info) = 0;
    virtual ModuleResult STDMETHODCALLTYPE createInstance(const GUID& classId, const GUID& iid, void** object) = 0;
};

struct IPluginBase : FUnknown {
    static constexpr GUID kIid = com::Guid("{22888DDB-156E-45AE-8358-B34808190625}");

    /// `context` answers the host's interfaces. [no other call runs meanwhile]
    virtual ModuleResult STDMETHODCALLTYPE initialize(FUnknown* context) = 0;
    virtual ModuleResult STDMETHODCALLTYPE terminate() = 0;
};

/// Inferred: that times are 32-bit ticks.
struct IMidiEffect : IPluginBase {
    static constexpr GUID kIid = com::Guid("{573C8B06-17BE-488E-B458-400CD3EE099E}");

    virtual ModuleResult STDMETHODCALLTYPE getInfo(EffectInfoRecord* info) = 0;
    virtual ModuleResult STDMETHODCALLTYPE configure(int value) = 0;
    /// The event stays the host's. [any thread]
    virtual ModuleResult STDMETHODCALLTYPE receiveEvent(HostMidiEvent* event) = 0;

    // [one at a time]
    /// Asks for the ticks [from, to): of the live input when `immediate` is 1, else of the track.
    virtual ModuleResult STDMETHODCALLTYPE playAction(Tick from, Tick to, HostFlag immediate) = 0;
    virtual ModuleResult STDMETHODCALLTYPE positAction(Tick position) = 0;
    /// Playback jumps back to the start of a loop.
    virtual ModuleResult STDMETHODCALLTYPE swapAction(Tick position, Tick length) = 0;
    virtual ModuleResult STDMETHODCALLTYPE stopAction(Tick time) = 0;
    virtual ModuleResult STDMETHODCALLTYPE startAction(Tick time) = 0;
};

struct IPlugController : FUnknown {
    static constexpr GUID kIid = com::Guid("{0466B781-A086-11D5-BECC-00A0C9A636BC}");

    virtual ModuleResult STDMETHODCALLTYPE findParameterByName(const char* name, PlugParameter** parameter) = 0;
    /// Inferred: that the value is 32 bits wide.
    virtual ModuleResult STDMETHODCALLTYPE parameterChanged(PlugParameter* parameter, std::int32_t value) = 0;
};

struct IGenericPlugController : IPlugController {
    static constexpr GUID kIid = com::Guid("{0466B782-A086-11D5-BECC-00A0C9A636BC}");

    virtual int STDMETHODCALLTYPE parameterCount() = 0;
    virtual ModuleResult STDMETHODCALLTYPE readParameterName(int index, char* text) = 0;
    virtual ModuleResult STDMETHODCALLTYPE findParameterByTag(int tag, PlugParameter** parameter) = 0;
};

/// Inferred: that a size is 32 bits wide.
struct IPersistentChunk : FUnknown {
    static constexpr GUID kIid = com::Guid("{7041A824-FC9A-488A-8F07-DAC05061E933}");

    virtual ModuleResult STDMETHODCALLTYPE readChunkId(GUID* id) = 0;
    virtual ModuleResult STDMETHODCALLTYPE setChunk(const void* data, std::int32_t size) = 0;
    /// The host asks twice: without `data` for the size, and then with that much room.
    virtual ModuleResult STDMETHODCALLTYPE getChunk(void* data, std::int32_t* size) = 0;
};

/// Inferred: that a size is 32 bits wide.
struct IUIFactory : FUnknown {
    static constexpr GUID kIid = com::Guid("{0466B783-A086-11D5-BECC-00A0C9A636BC}");

    virtual ModuleResult STDMETHODCALLTYPE findUIObject(const char* name, IPlugController** object) = 0;
    /// Asked twice, like `getChunk`.
    virtual ModuleResult STDMETHODCALLTYPE readSkinTemplate(const char* name, char* nameCopy, void* buffer,
                                                            std::int32_t* size) = 0;
};

struct IUIFactory2 : IUIFactory {
    static constexpr GUID kIid = com::Guid("{4B99140E-67E4-4D4C-A93F-8F4FCEE79F70}");

    virtual ModuleResult STDMETHODCALLTYPE readSkinResource(const char* text, void* buffer, std::int32_t* size) = 0;
};

/// Inferred: that each argument of the numbered slots is 32 bits wide.
struct IPlugView : FUnknown {
    static constexpr GUID kIid = com::Guid("{AA3E50FF-B788-40EE-ADCD-48E8094CEDB7}");

    virtual ModuleResult STDMETHODCALLTYPE attachToParent(HWND parent) = 0;
    virtual ModuleResult STDMETHODCALLTYPE detachFromParent() = 0;
    virtual ModuleResult STDMETHODCALLTYPE slot5() = 0;
    virtual ModuleResult STDMETHODCALLTYPE slot6(std::int32_t) = 0;
    virtual ModuleResult STDMETHODCALLTYPE slot7(std::int32_t, std::int32_t, std::int32_t) = 0;
    virtual ModuleResult STDMETHODCALLTYPE setRect(const RECT* rect) = 0;
};

struct IViewFactory : FUnknown {
    static constexpr GUID kIid = com::Guid("{5DB44BA4-F1F7-41D5-BD31-21B958BA994B}");

    virtual ModuleResult STDMETHODCALLTYPE createView(const char* name, RECT* rect, IPlugView** view) = 0;
    /// Inferred: that the argument is 32 bits wide.
    virtual ModuleResult STDMETHODCALLTYPE slot4(std::int32_t) = 0;
};

// What the host's context answers. A numbered slot without arguments only keeps its place, and is never called.

/// Inferred: every argument list. The event comes first, numbers are 32 bits wide, and a getter returns its value.
struct HostMidiEventInterface : FUnknown {
    static constexpr GUID kIid = com::Guid("{17C91D3F-8606-4D84-A6CC-12AB2C0996E7}");

    // These three give an event that the caller must release, or null.
    virtual HostMidiEvent* STDMETHODCALLTYPE createEvent(int status, int data1, int data2, Tick length) = 0;
    virtual HostMidiEvent* STDMETHODCALLTYPE createSysex(const void* bytes, int length) = 0;
    virtual HostMidiEvent* STDMETHODCALLTYPE cloneEvent(HostMidiEvent* event) = 0;
    virtual void STDMETHODCALLTYPE releaseEvent(HostMidiEvent* event) = 0;
    virtual ModuleResult STDMETHODCALLTYPE sendTimed(HostMidiEvent* event) = 0;
    virtual ModuleResult STDMETHODCALLTYPE sendLive(HostMidiEvent* event) = 0;
    virtual void STDMETHODCALLTYPE setTime(HostMidiEvent* event, Tick time) = 0;
    virtual Tick STDMETHODCALLTYPE getTime(HostMidiEvent* event) = 0;
    virtual void STDMETHODCALLTYPE slot11() {}
    virtual Tick STDMETHODCALLTYPE getLength(HostMidiEvent* event) = 0;
    /// Set on what is sent live; its meaning is the host's.
    virtual void STDMETHODCALLTYPE setFlag(HostMidiEvent* event, int flag) = 0;
    virtual HostFlag STDMETHODCALLTYPE isImmediate(HostMidiEvent* event) = 0;
    virtual void STDMETHODCALLTYPE setChannel(HostMidiEvent* event, int channel) = 0;
    virtual int STDMETHODCALLTYPE getChannel(HostMidiEvent* event) = 0;
    /// Without the channel.
    virtual int STDMETHODCALLTYPE getStatus(HostMidiEvent* event) = 0;
    virtual void STDMETHODCALLTYPE slot18() {}
    virtual int STDMETHODCALLTYPE getData1(HostMidiEvent* event) = 0;
    virtual void STDMETHODCALLTYPE slot20() {}
    virtual int STDMETHODCALLTYPE getData2(HostMidiEvent* event) = 0;
    virtual void STDMETHODCALLTYPE slot22() {}
    virtual int STDMETHODCALLTYPE getData3(HostMidiEvent* event) = 0;
    virtual void STDMETHODCALLTYPE setData3(HostMidiEvent* event, int value) = 0;
    virtual void STDMETHODCALLTYPE slot25() {}
    virtual void STDMETHODCALLTYPE slot26() {}
    virtual void STDMETHODCALLTYPE slot27() {}
    virtual void STDMETHODCALLTYPE slot28() {}
    virtual void STDMETHODCALLTYPE slot29(int value) = 0;
    virtual void STDMETHODCALLTYPE slot30() {}
    virtual void STDMETHODCALLTYPE slot31(int value) = 0;
    virtual void STDMETHODCALLTYPE slot32() {}
    virtual int STDMETHODCALLTYPE getSysexLength(HostMidiEvent* event) = 0;
    virtual const void* STDMETHODCALLTYPE getSysexBytes(HostMidiEvent* event) = 0;
};

/// Bars and beats count from 0. Inferred: every argument list, after the tempo and meter maps that they serve.
struct MasterTrackInfo : FUnknown {
    static constexpr GUID kIid = com::Guid("{8000BF71-A8F2-49CF-8574-744BEEF4211C}");

    virtual int STDMETHODCALLTYPE ticksPerQuarter() = 0;
    virtual Tick STDMETHODCALLTYPE msecsToTicks(std::int32_t msecs) = 0;
    virtual std::int32_t STDMETHODCALLTYPE ticksToMsecs(Tick ticks) = 0;
    virtual int STDMETHODCALLTYPE tempoCount() = 0;
    /// `tempo` is in hundredths of a beat per minute.
    virtual ModuleResult STDMETHODCALLTYPE tempoAt(int index, Tick* ticks, int* tempo) = 0;
    virtual int STDMETHODCALLTYPE tempoIndexAt(Tick ticks) = 0;
    virtual ModuleResult STDMETHODCALLTYPE ticksToBars(Tick ticks, int* bar, int* beat, int* tick) = 0;
    virtual Tick STDMETHODCALLTYPE barsToTicks(int bar, int beat, int tick) = 0;
    virtual int STDMETHODCALLTYPE meterCount() = 0;
    virtual ModuleResult STDMETHODCALLTYPE meterAt(int index, int* numerator, int* denominator) = 0;
    virtual int STDMETHODCALLTYPE meterIndexAt(Tick ticks) = 0;
};

/// Inferred: every argument list. The texts stay the host's.
struct HostInfoInterface : FUnknown {
    static constexpr GUID kIid = com::Guid("{CC0B7716-362B-4EE5-89EE-5F415458463F}");

    virtual const char* STDMETHODCALLTYPE hostName() = 0;
    virtual const char* STDMETHODCALLTYPE hostVersion() = 0;
    virtual const char* STDMETHODCALLTYPE hostBuild() = 0;
};

// What the hosted filter is offered.

/// The five operations of a selection, which do nothing here.
/// Inferred: every argument list, as the one value or out pointer of a setter or getter.
struct SelectionStub : IMfxSelection {
    virtual HRESULT STDMETHODCALLTYPE Slot3(void*) { return S_OK; }
    virtual HRESULT STDMETHODCALLTYPE Slot4(void*) { return S_OK; }
    virtual HRESULT STDMETHODCALLTYPE Slot5(void*) { return S_OK; }
    virtual HRESULT STDMETHODCALLTYPE Slot6(void*) { return S_OK; }
    virtual HRESULT STDMETHODCALLTYPE Slot7(void*) { return S_OK; }
};
