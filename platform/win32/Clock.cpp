#include "platform/Clock.h"

#include <System.h>

namespace platform {

std::uint32_t TickCount() {
    return GetTickCount();
}

TimeOfDay LocalTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

}  // namespace platform
