// All that differs between the three modules.
#pragma once

#include <string>

#include "platform/Com.h"

struct WrapperBuildConfig {
    const char* productWords;
    GUID moduleClassId;
    GUID filterClassId;  ///< the filter and its page are another maker's, and found through their COM registration
    GUID pageClassId;
    int skinTemplateId;

    std::string ClassName() const { return std::string{"Trolvane Midi Plug-Ins (VST) "} + productWords; }
};

inline constexpr WrapperBuildConfig kPimbrel{
    .productWords = "Pimbrel",
    .moduleClassId = com::Guid("{F9B8B7DE-75DA-4EBC-B649-AE80D8D3BB9D}"),
    .filterClassId = com::Guid("{353CD970-1B45-11D3-BA69-B2DE6072F790}"),
    .pageClassId = com::Guid("{353CD971-1B45-11D3-BA69-B2DE6072F790}"),
    .skinTemplateId = 2,
};

inline constexpr WrapperBuildConfig kSorvat{
    .productWords = "Sorvat",
    .moduleClassId = com::Guid("{C03F0A7A-9E09-4A64-92A4-0747D01EC2EE}"),
    .filterClassId = com::Guid("{E4064AF6-549C-4A7F-8369-5F95B4D0AEDD}"),
    .pageClassId = com::Guid("{E9EA59A2-13B7-4F16-B313-A4CB925F93DB}"),
    .skinTemplateId = 4,
};

inline constexpr WrapperBuildConfig kWendlow{
    .productWords = "Wendlow",
    .moduleClassId = com::Guid("{D1EDDCDD-D191-4907-A735-885DB669370A}"),
    .filterClassId = com::Guid("{390343EF-5874-47AB-9789-EB29F5FF2F71}"),
    .pageClassId = com::Guid("{7E5A6B3D-CC4E-41EE-8B84-8BFD318AEDDF}"),
    .skinTemplateId = 3,
};
