#include "shared/Module.h"

#include "platform/Files.h"
#include "shared/Text.h"

std::string ModuleFilePath(std::string_view extension) {
    std::string path = platform::ModulePath();
    if (const std::size_t dot = path.find_last_of(".\\"); dot != path.npos && path[dot] == '.') path.erase(dot);
    if (!extension.empty()) path.append(".").append(extension);
    return path;
}

std::optional<int> AsNumber(const registry::Value& value) {
    switch (value.type) {
    case registry::Value::Type::Number:
        return int(value.number);
    case registry::Value::Type::Text:
    case registry::Value::Type::Bytes:
        return ParseInt(value.text).value_or(0);
    default:
        return std::nullopt;
    }
}
