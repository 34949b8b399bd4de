/*
 * Checks the log file, paths derived from the module's, the registry of page windows and URL
 * escapes against the in-memory system. Its clock stands still, so log lines can be compared in
 * full, and its windows are mere numbers whose messages pile up. Taking lines or messages also
 * removes them, so a later check sees only what came after.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "shared/DebugLog.h"
#include "shared/Diagnostics.h"
#include "shared/Module.h"
#include "shared/PageRegistry.h"
#include "shared/UrlCoding.h"
#include "tests/standins/StandIns.h"

namespace {

using standin::Window;
using testing::ElementsAre;

// The process id keeps test processes that run side by side from sharing a log.
std::string ScratchFile() {
    return testing::TempDir() + "trolvane-log-" + std::to_string(getpid());
}

std::vector<std::string> TakeLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file{path};
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    std::remove(path.c_str());
    return lines;
}

TEST(DebugLog, WritesOneWholeLineACallAndOnlyWhileOpen) {
    // The percent signs arrive as an argument and must come out as they are, not be formatted
    // again. The length rules out a line cut to a small buffer.
    const std::string data = "100%s %n" + std::string(10'000, 'x');
    EventList list{EventRef{MakeWheelEvent(1, 2, 3)}};
    list[0].keep = false;

    DebugLog("before");
    OpenDebugFile(ScratchFile());
    DEBUG_LOG("name %s", data.c_str());
    LogEventList("out", list);
    CloseDebugFile();
    DebugLog("after");

    EXPECT_THAT(TakeLines(ScratchFile()),
                ElementsAre(testing::StartsWith("09:05:07.042: OpenDebug = "), "09:05:07.042: name " + data,
                            "09:05:07.042: out (deleted) - Wheel - Time: 1  Chan: 2  "));
}

TEST(DebugLog, CanBeClosedWhileAnotherThreadWrites) {
    const std::jthread writer{[](const std::stop_token& stop) {
        while (!stop.stop_requested()) DEBUG_LOG("line");
    }};
    for (int round = 0; round < 50; ++round) {
        OpenDebugFile(ScratchFile());
        CloseDebugFile();
    }
    // The writer is still running here, but the log is closed, so the file no longer grows. `Each`
    // also accepts a file without any "line", as the writer may never have met an open log.
    EXPECT_THAT(TakeLines(ScratchFile()), testing::Each(testing::ContainsRegex("^09:05:07.042: (line$|OpenDebug)")));
}

TEST(ModuleFilePath, ReplacesTheExtensionOfAPathOfAnyLength) {
    // The dot in the folder's name must not be taken for the start of an extension.
    const std::string stem = "X:\\v1.0\\" + std::string(300, 'n');
    standin::TheSystem().modulePath = stem + ".dll";
    EXPECT_EQ(ModuleFilePath("chm"), stem + ".chm");
    EXPECT_EQ(ModuleFilePath(), stem);
}

std::vector<HWND> WindowsReached() {
    std::vector<HWND> windows;
    for (const standin::WindowMessage& message : standin::TakeMessages()) windows.push_back(message.window);
    return windows;
}

TEST(PageRegistry, ReachesOnlyPagesThatAreOpen) {
    // Only the addresses matter: each element stands for a different filter or page.
    const char filter[4] = {};
    const char page[4] = {};
    EXPECT_EQ(SendToPageWindow(WM_USER, 0, 0, filter), 1);

    RegisterPageWindow(Window(9), filter, page);
    // The first round registers the same filter as window 9 and thereby replaces it. The broadcast
    // then skips window 2, whose page is the one passed, and window 4, which has no page.
    for (int i = 0; i < 3; ++i) RegisterPageWindow(Window(1 + i), filter + i, page + i);
    RegisterPageWindow(Window(4), filter + 3, nullptr);
    BroadcastToPages(WM_USER, 0, 0, page + 1);
    EXPECT_THAT(WindowsReached(), ElementsAre(Window(1), Window(3)));
    EXPECT_EQ(FindPageEntry(filter), Window(1));

    UnregisterPageWindow(Window(1));
    for (int i = 0; i < 2; ++i) PostToPageWindow(WM_USER, 0, 0, filter + i);
    EXPECT_THAT(WindowsReached(), ElementsAre(Window(2)));
    EXPECT_EQ(FindPageEntry(filter), nullptr);
}

TEST(UrlCoding, RoundTripsAndLeavesBrokenEscapesAlone) {
    EXPECT_EQ(UrlEncode("a 1/\n\xE4"), "a+1%2f%0a%e4");
    EXPECT_EQ(UrlDecode("a+1%2F%0a%e4"), "a 1/\n\xE4");
    // "%z" is no hex number and "%4" ends too early, so both stay, while the plus between them
    // still becomes a space.
    MemoryStream source{{'%', 'z', '+', '%', '4'}};
    MemoryStream target;
    UrlDecodeFile(source, StreamRef{&target});
    EXPECT_EQ(target.Contents(), (Bytes{'%', 'z', ' ', '%', '4'}));
}

}  // namespace
