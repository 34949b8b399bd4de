#pragma once

#include "platform/Com.h"

namespace platform {

/// Makes a stream that reads and writes `file`. On success the handle belongs to the stream.
HRESULT CreateStreamOnFileHandle(IStream** stream, HANDLE file) noexcept;

}  // namespace platform
