// The primitives through which every stored record is written and read, little-endian. One that fails throws a
// `Failure` that names it: "Write Error: wI", "Load Error: rI".
#pragma once

#include <bit>
#include <string>
#include <string_view>

#include "platform/Com.h"
#include "shared/MfxEvent.h"

static_assert(std::endian::native == std::endian::little, "values are stored as they lie in memory");

class StreamRef {
public:
    /// Throws "Error: NULL-Stream" when there is none.
    explicit StreamRef(IStream* stream);

    void WriteBytes(const void* data, std::size_t size, const char* primitive) const;
    void ReadBytes(void* data, std::size_t size, const char* primitive) const;

    template <class T>
    void Write(T value, const char* primitive) const {
        WriteBytes(&value, sizeof value, primitive);
    }

    template <class T>
    T Read(const char* primitive) const {
        T value;
        ReadBytes(&value, sizeof value, primitive);
        return value;
    }

private:
    IStream* stream_;
};

// clang-format off
inline void wB(StreamRef s, std::uint8_t value)      { s.Write(value, "wB"); }
inline void wBYTE(StreamRef s, std::uint8_t value)   { s.Write(value, "wBYTE"); }
inline void wC(StreamRef s, std::uint8_t value)      { s.Write(value, "wC"); }
inline void wShort(StreamRef s, std::int16_t value)  { s.Write(value, "wShort"); }
inline void wINT16(StreamRef s, std::uint16_t value) { s.Write(value, "wINT16"); }
inline void wWORD(StreamRef s, std::uint16_t value)  { s.Write(value, "wWORD"); }
inline void wI(StreamRef s, std::int32_t value)      { s.Write(value, "wI"); }
inline void wL(StreamRef s, std::int32_t value)      { s.Write(value, "wL"); }
inline void wLONG(StreamRef s, std::int32_t value)   { s.Write(value, "wLONG"); }
inline void wAny(StreamRef s, std::int32_t value)    { s.Write(value, "wAny"); }
inline void wDWORD(StreamRef s, std::uint32_t value) { s.Write(value, "wDWORD"); }
inline void wULONG(StreamRef s, std::uint32_t value) { s.Write(value, "wULONG"); }
inline void wINT64(StreamRef s, std::int64_t value)  { s.Write(value, "wINT64"); }
inline void wD(StreamRef s, double value)            { s.Write(value, "wD"); }

inline std::uint8_t rB(StreamRef s)      { return s.Read<std::uint8_t>("rB"); }
inline std::uint8_t rBYTE(StreamRef s)   { return s.Read<std::uint8_t>("rBYTE"); }
inline std::uint8_t rC(StreamRef s)      { return s.Read<std::uint8_t>("rI"); }  // its failure has always said rI
inline std::int16_t rShort(StreamRef s)  { return s.Read<std::int16_t>("rShort"); }
inline std::uint16_t rINT16(StreamRef s) { return s.Read<std::uint16_t>("rINT16"); }
inline std::uint16_t rWORD(StreamRef s)  { return s.Read<std::uint16_t>("rWORD"); }
inline std::int32_t rI(StreamRef s)      { return s.Read<std::int32_t>("rI"); }
inline std::int32_t rL(StreamRef s)      { return s.Read<std::int32_t>("rL"); }
inline std::int32_t rLONG(StreamRef s)   { return s.Read<std::int32_t>("rLONG"); }
inline std::int32_t rAny(StreamRef s)    { return s.Read<std::int32_t>("rAny"); }
inline std::uint32_t rDWORD(StreamRef s) { return s.Read<std::uint32_t>("rDWORD"); }
inline std::uint32_t rULONG(StreamRef s) { return s.Read<std::uint32_t>("rULONG"); }
inline std::int64_t rINT64(StreamRef s)  { return s.Read<std::int64_t>("rINT64"); }
inline double rD(StreamRef s)            { return s.Read<double>("rD"); }
// clang-format on

/// A length prefix and the characters. The prefix cannot express every length above 255, so such a text is padded
/// with NULs, which `rS` takes off again.
void wS(StreamRef stream, std::string_view text);
std::string rS(StreamRef stream, const char* primitive = "rS(string)");

/// Only channel events can be stored.
void wEvent(StreamRef stream, const MfxEvent& event);
MfxEvent rEvent(StreamRef stream);
