// The module's one factory, through which a host finds and creates its classes. [one thread at a time]
#pragma once

#include <vector>

#include "VST_MFX_Wrapper/ModuleInterfaces.h"

struct ClassEntry {
    ClassInfoRecord info;
    com::Ptr<FUnknown> (*create)(const void* userData);
    const void* userData;
};

class CPluginFactory final : public com::Object<IPluginFactory> {
public:
    explicit CPluginFactory(const FactoryInfoRecord& info) : info_(info) { current_ = this; }

    /// Null once the host has let go of the last one.
    static CPluginFactory* Current() { return current_; }

    /// False when the factory is full.
    bool registerClass(const ClassEntry& entry);

    ModuleResult STDMETHODCALLTYPE readFactoryInfo(FactoryInfoRecord* info) noexcept override;
    int STDMETHODCALLTYPE classCount() noexcept override { return int(classes_.size()); }
    ModuleResult STDMETHODCALLTYPE readClassInfo(int index, ClassInfoRecord* info) noexcept override;
    ModuleResult STDMETHODCALLTYPE createInstance(const GUID& classId, const GUID& iid,
                                                  void** object) noexcept override;

private:
    ~CPluginFactory() override;

    static inline CPluginFactory* current_ = nullptr;

    FactoryInfoRecord info_;
    std::vector<ClassEntry> classes_;
};
