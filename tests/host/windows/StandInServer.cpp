#include "tests/host/windows/StandInServer.h"

#include "platform/Files.h"
#include "platform/Registry.h"
#include "shared/ComServer.h"

namespace host {
namespace {

registry::Key ClassKey(const GUID& classId, const char* below = "") {
    return {registry::Root::Classes, "CLSID\\" + GuidText(classId) + below};
}

std::string BesideProgram(const char* file) {
    const std::string program = platform::ModulePath();
    return program.substr(0, program.rfind('\\') + 1) + file;
}

}  // namespace

StandInServer::StandInServer(const ModuleProduct& product, const char* file)
    : product_(product), path_(BesideProgram(file)) {
    for (const GUID& id : {product.filterClassId, product.pageClassId}) {
        registry::WriteText(ClassKey(id, "\\InprocServer32"), "", path_);
    }
}

StandInServer::~StandInServer() {
    for (const GUID& id : {product_.filterClassId, product_.pageClassId}) registry::DeleteTree(ClassKey(id));
}

KalvexStandIn::KalvexStandIn(const ModuleProduct& product) : StandInServer(product, "KalvexStandIn.dll") {
    Dll{DistFile(kKalvex.file)}.Call("DllRegisterServer");
}

// The DLL is loaded from the very path that was registered, so COM and the test share one module
// and one recorder. It must be loaded before its export is called, which the order of the members
// ensures.
RecordingStandIn::RecordingStandIn(const ModuleProduct& product)
    : StandInServer(product, "RecordingStandIn.dll"),
      dll_(path_),
      recorder(*dll_.Export<Recorder*()>("GetRecorder")()) {}

}  // namespace host
