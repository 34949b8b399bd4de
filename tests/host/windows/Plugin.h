// The DLLs that ship, loaded as a sequencer loads them.
#pragma once

#include <string>

#include "platform/Com.h"
#include "platform/win32/Handle.h"

namespace host {

/// The Windows path of a file in the dist folder.
std::string DistFile(const std::string& name);

class Dll {
public:
    /// Throws when it cannot be loaded.
    explicit Dll(const std::string& path);

    template <class Function>
    Function* Export(const char* name) const {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module_.get(), name)));
    }

    /// Calls an export without arguments, such as "DllCanUnloadNow".
    HRESULT Call(const char* name) const { return Export<HRESULT __stdcall()>(name)(); }

private:
    platform::Handle<HMODULE, FreeLibrary> module_;
};

struct FilterProduct {
    const char* file;
    GUID classId;
    GUID pageClassId;
};

inline constexpr FilterProduct kKalvex{"Kalvex.dll", com::Guid("{85F37BC7-E1C5-4C9F-AA3D-9DEF12BD6C65}"),
                                       com::Guid("{4BFB132D-7CC2-40D7-A490-D02742ACEF6E}")};
inline constexpr FilterProduct kDurnival{"Durnival.dll", com::Guid("{F36C820F-053A-4894-99C8-E0CE85AC5704}"),
                                         com::Guid("{0BB41331-5076-4989-816C-0F81A499C219}")};

/// Through CoCreateInstance. Throws when that fails.
com::Ptr<IUnknown> CreateInstance(const GUID& classId);

/// Registers the DLL, and creates its filter.
com::Ptr<IUnknown> CreateFilter(const FilterProduct& product);

}  // namespace host
