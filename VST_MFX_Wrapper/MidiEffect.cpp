#include "VST_MFX_Wrapper/MidiEffect.h"

#include <cstring>

#include "platform/win32/Instance.h"
#include "shared/Text.h"

namespace {

bool IsEditorName(const char* name) {
    return name && (std::strcmp(name, "editor") == 0 || std::strcmp(name, "inspector") == 0);
}

/// The host has asked for the size beforehand, so a buffer has room for the whole resource.
bool LoadSkinResource(int id, void* buffer, std::int32_t* size) {
    if (id <= 0 || !IS_INTRESOURCE(id)) return false;
    const HINSTANCE module = platform::Instance();
    const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), RT_RCDATA);
    if (!resource) return false;

    const DWORD length = SizeofResource(module, resource);
    if (size) *size = std::int32_t(length);
    if (!buffer) return true;
    const void* bytes = LockResource(LoadResource(module, resource));
    if (bytes) std::memcpy(buffer, bytes, length);
    return bytes != nullptr;
}

/// A refusal that leaves the host's variable empty.
template <class T>
ModuleResult RefuseWithNothing(T* out) {
    if (out) *out = {};
    return kRefused;
}

}  // namespace

ModuleResult CMidiEffect::initialize(FUnknown* context) noexcept {
    auto hostEvents = com::Query<HostMidiEventInterface>(context);
    if (!hostEvents) return E_INVALIDARG;
    if (context_) terminate();
    context_ = com::Ptr<FUnknown>{context};
    hostEvents_ = std::move(hostEvents);
    return kAccepted;
}

ModuleResult CMidiEffect::terminate() noexcept {
    started_ = false;
    hostEvents_.Reset();
    context_.Reset();
    return kAccepted;
}

ModuleResult CMidiEffect::getInfo(EffectInfoRecord* info) noexcept {
    if (info && info->size >= sizeof *info) info->flag = traits_.infoFlag;
    return kAccepted;
}

ModuleResult CMidiEffect::receiveEvent(HostMidiEvent* event) noexcept {
    return hostEvents_ ? hostEvents_->sendLive(event) : E_UNEXPECTED;
}

ModuleResult CMidiEffect::stopAction(Tick) noexcept {
    started_ = false;
    return kAccepted;
}

ModuleResult CMidiEffect::startAction(Tick) noexcept {
    started_ = true;
    return kAccepted;
}

ModuleResult CMidiEffect::findParameterByName(const char*, PlugParameter** parameter) noexcept {
    return RefuseWithNothing(parameter);
}

ModuleResult CMidiEffect::findParameterByTag(int, PlugParameter** parameter) noexcept {
    return RefuseWithNothing(parameter);
}

ModuleResult CMidiEffect::readChunkId(GUID* id) noexcept {
    if (!id) return E_INVALIDARG;
    *id = traits_.classId;
    return kAccepted;
}

ModuleResult CMidiEffect::getChunk(void*, std::int32_t* size) noexcept {
    return RefuseWithNothing(size);
}

ModuleResult CMidiEffect::findUIObject(const char* name, IPlugController** object) noexcept {
    if (!object || !IsEditorName(name)) return RefuseWithNothing(object);
    *object = com::Ptr<IPlugController>{this}.Detach();
    return kAccepted;
}

ModuleResult CMidiEffect::readSkinTemplate(const char* name, char* nameCopy, void* buffer,
                                           std::int32_t* size) noexcept {
    if (!IsEditorName(name)) return kRefused;
    if (nameCopy) std::memmove(nameCopy, name, std::strlen(name) + 1);
    return LoadSkinResource(traits_.skinTemplateId, buffer, size) ? kAccepted : kRefused;
}

ModuleResult CMidiEffect::readSkinResource(const char* text, void* buffer, std::int32_t* size) noexcept {
    return text && LoadSkinResource(ParseInt(text).value_or(0), buffer, size) ? kAccepted : kRefused;
}

ModuleResult CMidiEffect::createView(const char*, RECT*, IPlugView** view) noexcept {
    return RefuseWithNothing(view);
}

void* CMidiEffect::FindFace(const GUID& iid) noexcept {
    if (iid == IPluginBase::kIid) return static_cast<IPluginBase*>(this);
    if (iid == IPlugController::kIid) return static_cast<IPlugController*>(this);
    if (iid == IUIFactory::kIid) return static_cast<IUIFactory*>(this);
    if (iid == IPersistentChunk::kIid && !traits_.hasChunk) return nullptr;
    return Object::FindFace(iid);
}
