/*
 * Finds, loads and registers the DLLs and creates their COM objects.
 */
#include "tests/host/windows/Plugin.h"

#include <stdexcept>

#include "shared/Text.h"

namespace host {

std::string DistFile(const std::string& name) {
    // A dist folder /a/b and the name c.dll give Z:\a\b\c.dll.
    return "Z:" + ReplaceAll(TROLVANE_DIST "/", "/", "\\") + name;
}

Dll::Dll(const std::string& path) : module_(LoadLibraryA(path.c_str())) {
    if (!module_) throw std::runtime_error{"Cannot load " + path};
}

com::Ptr<IUnknown> CreateInstance(const GUID& classId) {
    com::Ptr<IUnknown> object;
    const HRESULT result = CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.VoidOut());
    if (FAILED(result)) throw std::runtime_error{Format("CoCreateInstance answered %08lX", result)};
    return object;
}

com::Ptr<IUnknown> CreateFilter(const FilterProduct& product) {
    // This load ends on return; COM holds its own for the object. Registration comes first, as
    // CoCreateInstance looks the class up there.
    const Dll dll{DistFile(product.file)};
    dll.Call("DllRegisterServer");
    return CreateInstance(product.classId);
}

}  // namespace host
