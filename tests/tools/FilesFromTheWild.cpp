#include "tests/tools/FilesFromTheWild.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "Durnival/data/StyleDat.h"
#include "tests/standins/StandIns.h"

Bytes ReadFromDisk(const char* path) {
    // Binary mode keeps the bytes unchanged. An empty file gives no bytes and is no error.
    std::ifstream file{path, std::ios::binary};
    if (!file) throw styledat_error{"Unable to open the file"};
    return {std::istreambuf_iterator<char>{file}, {}};
}

namespace {

bool Check(const char* path, const std::function<bool(const char* path)>& check) {
    std::string reason;
    try {
        standin::Reset();
        // A check that returns false without throwing gets no "refused" line.
        return check(path);
    } catch (const Failure& failure) {
        reason = failure.text;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
        reason = "Unknown exception";  // so that one odd file cannot end the run
    }
    std::ranges::replace_if(
        reason, [](unsigned char character) { return character < ' '; }, ' ');
    std::printf("refused %s: %s\n", path, reason.c_str());
    return false;
}

}  // namespace

int CheckEachFile(int argc, char** argv, const std::function<bool(const char* path)>& check) {
    bool allPassed = true;
    // `&=` does not short-circuit, so the remaining files are still checked after a failure.
    for (int i = 1; i < argc; ++i) allPassed &= Check(argv[i], check);
    return allPassed ? 0 : 1;
}
