// What the tools share that run the arranger on files from the wild.
#pragma once

#include <functional>

#include "shared/MemoryStream.h"

/// From the real disk: the platform's files are the stand-ins'.
Bytes ReadFromDisk(const char* path);

/// Calls `check` on each file named, with fresh stand-ins; it prints the file's line and says whether the file passed.
/// A file that throws prints "refused PATH: TEXT" and fails. Answers the exit code: 0 when every file passed, else 1.
int CheckEachFile(int argc, char** argv, const std::function<bool(const char* path)>& check);
