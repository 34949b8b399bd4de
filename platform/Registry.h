// The registry, by path: no handle is kept open. [any thread]
#pragma once

#include <cstdint>
#include <string>

namespace registry {

enum class Root { Classes, CurrentUser, LocalMachine };

struct Key {
    Root root;
    std::string path;
};

struct Value {
    enum class Type { Missing, Text, Bytes, Number, Other };

    Type type = Type::Missing;
    std::string text;          ///< of a Text or Bytes value, up to the first NUL
    std::uint32_t number = 0;  ///< of a Number value

    bool Exists() const { return type != Type::Missing; }
};

/// Creates the key when it is missing. False when it can be neither opened nor created.
bool CreateKey(const Key& key);

/// Deletes the key with all that lies below it. True when it is gone, or never was there.
bool DeleteTree(const Key& key);

/// An empty name stands for the key's default value.
Value Read(const Key& key, const std::string& name);

/// Both create the key when it is missing.
bool WriteText(const Key& key, const std::string& name, const std::string& text);
bool WriteNumber(const Key& key, const std::string& name, std::uint32_t number);

}  // namespace registry
