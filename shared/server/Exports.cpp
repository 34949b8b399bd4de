// The four functions of an in-process COM server, linked into each filter DLL.
#include "shared/ComServer.h"

STDAPI DllGetClassObject(const GUID& classId, const GUID& iid, void** out) {
    return kComServer.GetClassObject(classId, iid, out);
}

STDAPI DllCanUnloadNow() {
    return ComServer::CanUnloadNow();
}

STDAPI DllRegisterServer() {
    return kComServer.Register();
}

STDAPI DllUnregisterServer() {
    return kComServer.Unregister();
}
