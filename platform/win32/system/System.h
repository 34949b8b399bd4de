// The system's basic types and COM interfaces, as Windows declares them.
#pragma once

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#define PRINTF_LIKE(formatIndex) __attribute__((format(gnu_printf, formatIndex, (formatIndex) + 1)))
