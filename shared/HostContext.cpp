/*
 * Gathers the interfaces that a host object answers to, and uses them to create documents and read
 * instrument names. `Bind` fills the struct and `ReleaseAll` puts it back to its unbound state.
 * Where an interface is missing, the functions return null or an empty result instead of failing.
 */
#include "shared/HostContext.h"

#include "shared/Diagnostics.h"
#include "shared/Text.h"

namespace {

template <class Face>
void BindIfMissing(com::Ptr<Face>& face, IUnknown* host) {
    // One already held is left alone, so a repeated `Bind` only fills the gaps.
    if (!face) face = com::Query<Face>(host);
}

/// The text that `read` writes into the buffer it is given.
template <class Read>
std::string ReadName(Read read) {
    // Zeroed, so the name is empty if nothing is written. The last byte is set again after the
    // call, which ends even a name that fills the buffer, at 511 characters.
    char name[512] = {};
    read(name, int(sizeof name));
    name[sizeof name - 1] = '\0';
    return name;
}

InstrumentNames ReadInstrument(HostInstrument& instrument) {
    InstrumentNames names{ReadName([&](char* name, int size) { instrument.GetName(name, size); })};
    int count = 0;
    instrument.GetKeyNameCount(&count);
    for (int key = 0; key < count; ++key) {
        names.keyNames.push_back(ReadName([&](char* name, int size) { instrument.GetKeyName(key, name, size); }));
    }
    return names;
}

}  // namespace

void HostContext::Bind(IUnknown* host) {
    context = com::Ptr<IUnknown>{host};
    BindIfMissing(meterMap, host);
    BindIfMissing(tempoMap, host);
    BindIfMissing(documentFactory, host);
    BindIfMissing(interfaceA, host);
    BindIfMissing(instrumentList, host);
    BindIfMissing(inputPulse, host);
    if (inputPulse) inputPulse->GetInputOffset(&HostInputOffset);
    BindIfMissing(interfaceB, host);
    // Unlike the others this is asked afresh each time, because its presence decides `offline` and
    // a selection from an earlier `Bind` must not linger.
    selection = com::Query<IMfxSelection>(host);
    offline = bool(selection);
}

void HostContext::ReleaseAll() {
    tempoMap.Reset();
    meterMap.Reset();
    selection.Reset();
    interfaceA.Reset();
    instrumentList.Reset();
    inputPulse.Reset();
    interfaceB.Reset();
    documentFactory.Reset();
    context.Reset();
    HostInputOffset = -1;
    offline = false;
}

com::Ptr<IUnknown> HostContext::CreateDocument() const {
    if (!documentFactory) return nullptr;
    void* document = nullptr;
    const HRESULT result = documentFactory->CreateInstance(nullptr, DocumentFactory::kDocumentIid, &document);
    // The reference that comes with the out-parameter is already counted, so it is taken over and
    // not added to.
    if (SUCCEEDED(result) && document) return com::Ptr<IUnknown>::Adopt(static_cast<IUnknown*>(document));
    ShowInfoBox(Format("DocumentFactory->CreateInstance Error: erg=%d, doc=%x", int(result), AddressOf(document)));
    return nullptr;
}

std::vector<InstrumentNames> ReadInstrumentNames(const HostContext& host, InstrumentCollection which) {
    const auto list = com::Query<HostInstrumentList>(host.tempoMap.Get());
    if (!list) return {};
    const bool first = which == InstrumentCollection::First;
    com::Ptr<HostInstruments> instruments;
    const HRESULT result =
        first ? list->GetFirstCollection(instruments.Out()) : list->GetSecondCollection(instruments.Out());
    int count = 0;
    if (FAILED(result) || !instruments || FAILED(instruments->GetCount(&count))) return {};

    std::vector<InstrumentNames> all;
    for (int index = 0; index < count; ++index) {
        com::Ptr<HostInstrument> instrument;
        // Instruments that cannot be fetched are left out, so an index into the result may differ
        // from the host's.
        if (FAILED(instruments->GetAt(index, instrument.Out())) || !instrument) continue;
        // With 3 names from the host, the filling runs from "Unnamed 3" to "Unnamed 127", each
        // number being the key it stands for.
        auto& keyNames = all.emplace_back(ReadInstrument(*instrument)).keyNames;
        while (first && keyNames.size() < kKeyCount) keyNames.push_back(Format("Unnamed %zu", keyNames.size()));
    }
    return all;
}
