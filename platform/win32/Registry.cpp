#include "platform/Registry.h"

#include <cstring>

#include "platform/win32/Handle.h"

namespace registry {
namespace {

using OpenKey = platform::Handle<HKEY, RegCloseKey>;

HKEY HandleOf(Root root) {
    switch (root) {
    case Root::Classes:
        return HKEY_CLASSES_ROOT;
    case Root::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    default:
        return HKEY_CURRENT_USER;
    }
}

OpenKey Open(const Key& key) {
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExA(HandleOf(key.root), key.path.c_str(), 0, KEY_READ, &opened);
    return OpenKey{status == ERROR_SUCCESS ? opened : nullptr};
}

OpenKey Create(const Key& key) {
    HKEY opened = nullptr;
    const LSTATUS status = RegCreateKeyExA(HandleOf(key.root), key.path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           KEY_ALL_ACCESS, nullptr, &opened, nullptr);
    return OpenKey{status == ERROR_SUCCESS ? opened : nullptr};
}

bool Write(const Key& key, const std::string& name, DWORD type, const void* data, std::size_t size) {
    const OpenKey opened = Create(key);
    return opened &&
           RegSetValueExA(opened.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

}  // namespace

bool CreateKey(const Key& key) {
    return Create(key) != nullptr;
}

bool DeleteTree(const Key& key) {
    if (const OpenKey opened = Open(key)) {
        char child[256];
        while (RegEnumKeyA(opened.get(), 0, child, sizeof child) == ERROR_SUCCESS) {
            if (!DeleteTree({key.root, key.path + '\\' + child})) return false;
        }
    }
    const LSTATUS status = RegDeleteKeyA(HandleOf(key.root), key.path.c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

Value Read(const Key& key, const std::string& name) {
    const OpenKey opened = Open(key);
    DWORD type = REG_NONE;
    DWORD size = 0;
    const auto query = [&](void* data) {
        return RegQueryValueExA(opened.get(), name.c_str(), nullptr, &type, static_cast<BYTE*>(data), &size) ==
               ERROR_SUCCESS;
    };
    if (!opened || !query(nullptr)) return {};
    std::string data(size, '\0');
    if (!query(data.data())) return {};

    if (type == REG_SZ || type == REG_EXPAND_SZ) return {Value::Type::Text, data.c_str()};
    if (type == REG_BINARY) return {Value::Type::Bytes, data.c_str()};
    Value value{Value::Type::Other};
    if (type == REG_DWORD && size == sizeof value.number) {
        value.type = Value::Type::Number;
        std::memcpy(&value.number, data.data(), size);
    }
    return value;
}

bool WriteText(const Key& key, const std::string& name, const std::string& text) {
    return Write(key, name, REG_SZ, text.c_str(), text.size() + 1);
}

bool WriteNumber(const Key& key, const std::string& name, std::uint32_t number) {
    return Write(key, name, REG_DWORD, &number, sizeof number);
}

}  // namespace registry
