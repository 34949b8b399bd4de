/*
 * Compares the published version with the one in the registry and offers the download page when
 * the first is ahead. Both texts go through the same parser, so they are rounded alike before the
 * subtraction. A reply with a status other than 200 is thrown as an exception, which the guard in
 * the entry function turns into a failure code and so into the error message.
 */
#include "shared/ui/UpdateCheck.h"

#include <algorithm>
#include <limits>

#include "Maker.h"
#include "platform/Com.h"
#include "platform/Prompts.h"
#include "platform/Web.h"
#include "shared/Module.h"
#include "shared/Text.h"

namespace {

constexpr int kHttpOk = 200;
constexpr std::size_t kLongestVersionText = 2047;
// As floats, 1.191 and 1.19 lie about 0.00099993 apart, just under this step, so no update is
// offered; 1.2 against 1.19 gives about 0.01 and is.
constexpr double kSmallestStep = 0.001;

/// In single precision, in which versions have always been compared: 1.191 is no update of 1.19.
float ParseVersion(std::string_view text) {
    // Clamping comes before the cast, since converting a double beyond the range of float is
    // undefined. Text without a usable number counts as 0.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return float(std::clamp(ParseReal(text).value_or(0), -kLargest, kLargest));
}

float ReadInstalledVersion() {
    return ParseVersion(registry::Read(SuiteKey(), "DurnivalVersion").text);
}

/// The server's text is a word and a number. Anything else counts as version 0.
float ReadPublishedVersion() {
    const platform::HttpReply reply =
        platform::CHttpSession{}.Get(maker::kUpdateHost, "download/version.txt", kLongestVersionText);
    if (reply.status != kHttpOk) throw Failure{Format("HTTP status %d", reply.status)};
    const auto words = SplitWords(reply.body);
    return words.size() >= 2 ? ParseVersion(words[1]) : 0;
}

}  // namespace

void OnCheckForUpdate(HWND owner) {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    float ahead = 0;
    if (FAILED(com::Guarded([&] { ahead = ReadPublishedVersion() - ReadInstalledVersion(); }))) {
        platform::ShowMessage(
            "Failed to connect to server and read version information.\n\nPossible reasons:\n\n"
            "-You are not connected to the internet\n- The connection is blocked by a firewall\n"
            "- You have to connect through a proxy",
            "Error", platform::Icon::Error, owner);
    } else if (ahead > kSmallestStep && platform::AskYesNo("There is an updated version of the plugins available.\n\n"
                                                           "Do you want to visit the download page?",
                                                           "Update available", platform::Icon::Question, owner)) {
        platform::OpenWebPage(maker::kDownloadPage);
    }
}
