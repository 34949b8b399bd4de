/*
 * Keeps the table of classes that a host lists by index and creates by id. Classes must be
 * registered before a host can find them.
 */
#include "VST_MFX_Wrapper/PluginFactory.h"

#include <algorithm>

namespace {

constexpr int kMaxClasses = 99;

}  // namespace

CPluginFactory::~CPluginFactory() {
    // A newer factory may have taken over `current_`, which must then stay.
    if (current_ == this) current_ = nullptr;
}

bool CPluginFactory::registerClass(const ClassEntry& entry) {
    // With 98 classes one more fits; with 99 it is refused.
    if (classCount() >= kMaxClasses) return false;
    classes_.push_back(entry);
    return true;
}

ModuleResult CPluginFactory::readFactoryInfo(FactoryInfoRecord* info) noexcept {
    if (info) *info = info_;
    return kAccepted;
}

ModuleResult CPluginFactory::readClassInfo(int index, ClassInfoRecord* info) noexcept {
    if (!info || index < 0 || index >= classCount()) return E_INVALIDARG;
    *info = classes_[index].info;
    return kAccepted;
}

ModuleResult CPluginFactory::createInstance(const GUID& classId, const GUID& iid, void** object) noexcept {
    if (!object) return E_POINTER;
    *object = nullptr;
    const auto entry = std::ranges::find(classes_, classId, [](const ClassEntry& each) { return each.info.classId; });
    if (entry == classes_.end()) return E_NOINTERFACE;

    com::Ptr<FUnknown> created;
    com::Guarded([&] { created = entry->create(entry->userData); });
    // The host gets its own reference from `QueryInterface`. If that fails, the new object loses
    // its last one here, unless its creator kept another.
    return created ? created->QueryInterface(iid, object) : E_NOINTERFACE;
}
