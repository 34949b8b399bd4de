#include <gmock/gmock.h>

#include "tests/host/Track.h"

#include <winsock2.h>

#include <future>

#include "Maker.h"
#include "shared/Module.h"
#include "shared/Text.h"
#include "tests/host/windows/PageFrame.h"
#include "tests/host/windows/Plugin.h"
#include "tests/host/windows/Script.h"
#include "tests/host/windows/User.h"

namespace {

using namespace host;
using testing::HasSubstr;

constexpr int kAboutLink = 1058;
constexpr int kUpdateButton = 1008;

/// A server on loopback. As the system's proxy it gets the requests of the very DLL that ships.
class LoopbackProxy {
public:
    LoopbackProxy() {
        WSADATA version;
        WSAStartup(MAKEWORD(2, 2), &version);
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int size = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        listen(listener_, 1);
        registry::WriteText(settings_, "ProxyServer", Format("127.0.0.1:%d", ntohs(address.sin_port)));
        registry::WriteNumber(settings_, "ProxyEnable", 1);
    }

    ~LoopbackProxy() {
        registry::WriteNumber(settings_, "ProxyEnable", 0);
        closesocket(listener_);
    }

    /// Takes one request, and returns it once the client has hung up. An empty reply is never sent.
    std::future<std::string> Serve(const std::string& reply) {
        return std::async(std::launch::async, [this, reply] {
            const SOCKET client = accept(listener_, nullptr, nullptr);
            std::string request;
            char piece[512];
            for (int size; (size = recv(client, piece, sizeof piece, 0)) > 0;) {
                if (!request.append(piece, size).ends_with("\r\n\r\n") || reply.empty()) continue;
                send(client, reply.data(), int(reply.size()), 0);
                shutdown(client, SD_SEND);
            }
            closesocket(client);
            return request;
        });
    }

private:
    const registry::Key settings_{registry::Root::CurrentUser,
                                  "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"};
    SOCKET listener_;
};

TEST(UpdateCheck, OffersOnlyANewerVersionAndReportsEveryOtherReply) {
    enum Outcome { kSilent, kOffer, kError };
    const std::string ok = "HTTP/1.0 200 OK\r\n\r\n";
    const struct {
        const char* installed;
        std::string reply;
        Outcome outcome;
    } cases[] = {
        {"2.14", ok + "Durnival 2.15\r\n", kOffer},
        {"2.15", ok + "Durnival 2.15\r\n", kSilent},
        {"1.19", ok + "Durnival 1.191", kSilent},  // a step of 0.001 is no update, in single precision
        {"", ok + std::string(1500, 'w') + " 0.5", kOffer},
        {"", ok + "<html>", kSilent},
        {"1.0", "HTTP/1.0 404 Not Found\r\n\r\nError 404", kError},
        {"1.0", "", kError},
    };

    LoopbackProxy server;
    Context context;
    const Track track{CreateFilter(kKalvex), context};
    const PageFrame frame{track.Filter()};
    ExpectDialog("", [&](HWND about) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.reply);
            registry::WriteText(SuiteKey(), "DurnivalVersion", c.installed);
            if (c.outcome == kOffer) ExpectBox("Update available", "There is an updated version", IDNO);
            if (c.outcome == kError) ExpectBox("Error", "Failed to connect to server");
            std::future<std::string> request = server.Serve(c.reply);
            Click(Find(about, kUpdateButton));
            EXPECT_THAT(request.get(), AllOf(HasSubstr(maker::kUpdateHost), HasSubstr("/download/version.txt HTTP/1.0"),
                                             HasSubstr("User-Agent: HttpCall")));
            EXPECT_THAT(TakeScriptProblems(), testing::IsEmpty());
        }
        Click(Find(about, IDOK));
    });
    Click(Find(frame.PageWindow(), kAboutLink));
}

}  // namespace
