// The three MIDI modules, and the classes that each of them hosts.
#pragma once

#include <algorithm>

#include "platform/Com.h"

namespace host {

struct ModuleProduct {
    const char* name;
    GUID classId;
    GUID filterClassId;
    GUID pageClassId;
};

// The first entry has a special part: the module demo shows it, and the recording server registers
// its classes under its ids.
inline constexpr ModuleProduct kModules[] = {
    {"Pimbrel", com::Guid("{F9B8B7DE-75DA-4EBC-B649-AE80D8D3BB9D}"),
     com::Guid("{353CD970-1B45-11D3-BA69-B2DE6072F790}"), com::Guid("{353CD971-1B45-11D3-BA69-B2DE6072F790}")},
    {"Sorvat", com::Guid("{C03F0A7A-9E09-4A64-92A4-0747D01EC2EE}"), com::Guid("{E4064AF6-549C-4A7F-8369-5F95B4D0AEDD}"),
     com::Guid("{E9EA59A2-13B7-4F16-B313-A4CB925F93DB}")},
    {"Wendlow", com::Guid("{D1EDDCDD-D191-4907-A735-885DB669370A}"),
     com::Guid("{390343EF-5874-47AB-9789-EB29F5FF2F71}"), com::Guid("{7E5A6B3D-CC4E-41EE-8B84-8BFD318AEDDF}")},
};

// Compares page ids only. A filter's id or an unknown one gives false, which the servers take to
// mean the filter.
inline bool IsHostedPage(const GUID& classId) {
    return std::ranges::count(kModules, classId, &ModuleProduct::pageClassId) > 0;
}

}  // namespace host
