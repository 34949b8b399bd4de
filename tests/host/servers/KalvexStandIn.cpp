// A server that hands out Kalvex and its page in place of the classes that a module hosts.
#include "tests/host/servers/Products.h"
#include "tests/host/windows/Plugin.h"

STDAPI DllGetClassObject(const GUID& classId, const GUID& iid, void** out) {
    const GUID& served = host::IsHostedPage(classId) ? host::kKalvex.pageClassId : host::kKalvex.classId;
    return CoGetClassObject(served, CLSCTX_INPROC_SERVER, nullptr, iid, out);
}
