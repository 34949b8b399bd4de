// The bytes behind system-exclusive, text and lyric events.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/MfxInterfaces.h"

/// Opened on the queue of one host call, and dropped before that call returns.
class BufferAccess {
public:
    /// `wide` says that the queue's texts have 16-bit characters. A queue without buffers gives an access that fails.
    static BufferAccess Open(IMfxEventQueue* queue, bool wide);

    explicit operator bool() const { return bool(factory_); }

    /// All characters of the buffer, a terminator included if it has one.
    std::optional<std::string> ReadText(MfxBuffer buffer) const;

    /// `data` may be null, which leaves the bytes unset.
    HRESULT CreateBuffer(MfxBuffer& buffer, std::uint32_t size, const void* data) const;

private:
    com::Ptr<IMfxEventQueue2> queue_;
    com::Ptr<IMfxBufferFactory> factory_;
    bool wide_ = true;
};

/// A text event with 16-bit characters. Its buffer is 0 when none can be made.
MfxEvent MakeTextEvent(Tick time, std::string_view text, const BufferAccess& buffers, int port = 0);
