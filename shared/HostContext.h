// The host's interfaces, as a filter holds them from Connect to Disconnect.
#pragma once

#include <string>
#include <vector>

#include "shared/HostServices.h"
#include "shared/MfxInterfaces.h"

/// Any of the interfaces may be missing. It has no lock of its own.
struct HostContext {
    /// Asks `host` for each interface that is not held yet.
    void Bind(IUnknown* host);
    void ReleaseAll();

    /// `kNoResolution` without a tempo map.
    int TicksPerQuarter() const { return tempoMap ? tempoMap->GetTicksPerQuarterNote() : kNoResolution; }
    /// 0 without a tempo map.
    std::int32_t TicksToMsecs(Tick ticks) const { return tempoMap ? tempoMap->TicksToMsecs(ticks) : 0; }

    /// An empty host document, by its face `DocumentFactory::kDocumentIid`. Null without a factory, and null after a
    /// message box when the factory fails.
    com::Ptr<IUnknown> CreateDocument() const;

    com::Ptr<IUnknown> context;
    com::Ptr<IMfxTempoMap> tempoMap;
    com::Ptr<IMfxMeterMap> meterMap;
    com::Ptr<IMfxSelection> selection;
    com::Ptr<HostInterfaceA> interfaceA;
    com::Ptr<HostInstrumentList> instrumentList;
    com::Ptr<HostInputPulse> inputPulse;
    com::Ptr<HostInterfaceB> interfaceB;
    com::Ptr<DocumentFactory> documentFactory;
    std::int32_t HostInputOffset = -1;  ///< milliseconds; -1 until the host has said
    bool offline = false;
};

struct InstrumentNames {
    std::string name;
    std::vector<std::string> keyNames;
};

/// The key names of the first collection are filled up to 128; those of the second come as they are.
enum class InstrumentCollection { First, Second };

std::vector<InstrumentNames> ReadInstrumentNames(const HostContext& host, InstrumentCollection which);
