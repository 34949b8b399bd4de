#include "shared/ui/UpdateCheck.h"

#include "Maker.h"
#include "platform/Com.h"
#include "platform/Prompts.h"
#include "platform/Web.h"
#include "shared/Module.h"
#include "shared/Text.h"

namespace {

constexpr int kHttpOk = 200;
constexpr std::size_t kLongestVersionText = 2047;
constexpr double kSmallestStep = 0.001;

double ReadInstalledVersion() {
    return ParseReal(registry::Read(SuiteKey(), "DurnivalVersion").text).value_or(0);
}

/// The server's text is a word and a number. Anything else counts as version 0.
double ReadPublishedVersion() {
    const platform::HttpReply reply =
        platform::CHttpSession{}.Get(maker::kUpdateHost, "download/version.txt", kLongestVersionText);
    if (reply.status != kHttpOk) throw Failure{Format("HTTP status %d", reply.status)};
    const auto words = SplitWords(reply.body);
    return words.size() >= 2 ? ParseReal(words[1]).value_or(0) : 0;
}

}  // namespace

void OnCheckForUpdate(HWND owner) {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    double ahead = 0;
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
