#pragma once

#include <string>

/// Thrown by stream primitives and low-level readers, with a terse text that names the step which failed.
/// Deliberately no std::exception: commands show the text of those to the musician, and a general one for these.
struct Failure {
    std::string text;
};
