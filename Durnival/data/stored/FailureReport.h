// How a command tells the musician that it has failed. [no lock held]
#pragma once

#include <exception>

#include "platform/Prompts.h"

/// All that is said of a failure that has no text meant for the musician.
inline constexpr char kUnknownError[] = "Unknown Error - Operation aborted";

/// "Unknown exception" when it has none.
std::string TextOf(const std::exception& error);

/// Shows the exception that is being handled: a standard one with its text under `caption`, any other as an unknown
/// error. Call it from a catch block.
void ReportFailure(const std::string& caption, HWND owner = nullptr);
