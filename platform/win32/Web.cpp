#include "platform/Web.h"

#include <System.h>

#include <htmlhelp.h>
#include <shellapi.h>
#include <wininet.h>

#include <cstdio>

#include "platform/Com.h"
#include "platform/win32/Handle.h"

namespace platform {
namespace {

using Internet = Handle<HINTERNET, InternetCloseHandle>;

constexpr DWORD kTimeoutMs = 5000;

template <class Result>
Result Check(Result result) {
    if (!result) throw Failure{"Internet error " + std::to_string(GetLastError())};
    return result;
}

std::string DescribeStage(DWORD stage, const void* detail) {
    char text[512];
    switch (stage) {
    case INTERNET_STATUS_RESOLVING_NAME:
    case INTERNET_STATUS_NAME_RESOLVED:
        std::snprintf(text, sizeof text,
                      stage == INTERNET_STATUS_RESOLVING_NAME ? "Resolving name for %s" : "Resolved name for %s",
                      detail ? static_cast<const char*>(detail) : "");
        return text;
    case INTERNET_STATUS_CONNECTING_TO_SERVER:
        return "Connecting to socket address ";
    case INTERNET_STATUS_CONNECTED_TO_SERVER:
        return "Connected to socket address";
    case INTERNET_STATUS_SENDING_REQUEST:
        return "Sending request...";
    case INTERNET_STATUS_REQUEST_SENT:
        return "Request sent";
    case INTERNET_STATUS_RESPONSE_RECEIVED:
        return "Response received";
    case INTERNET_STATUS_CLOSING_CONNECTION:
        return "Closing the connection to the server";
    case INTERNET_STATUS_CONNECTION_CLOSED:
        return "Connection to the server closed";
    case INTERNET_STATUS_REQUEST_COMPLETE:
        if (const auto* outcome = static_cast<const INTERNET_ASYNC_RESULT*>(detail)) {
            std::snprintf(text, sizeof text, "Request complete, dwResult = %8.8X, dwError = %8.8X",
                          unsigned(outcome->dwResult), unsigned(outcome->dwError));
            return text;
        }
        return "Request complete";
    default:
        return "Unknown status: " + std::to_string(stage);
    }
}

void CALLBACK OnStage(HINTERNET, DWORD_PTR sink, DWORD stage, void* detail, DWORD) {
    com::Guarded([&] { (*reinterpret_cast<CHttpSession::StatusSink*>(sink))(DescribeStage(stage, detail)); });
}

}  // namespace

CHttpSession::CHttpSession(StatusSink status)
    : status_(std::move(status)),
      session_(Check(InternetOpenA("HttpCall", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0))) {
    for (const DWORD option :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT}) {
        DWORD timeout = kTimeoutMs;
        InternetSetOptionA(session_, option, &timeout, sizeof timeout);
    }
    if (status_) InternetSetStatusCallbackA(session_, OnStage);
}

CHttpSession::~CHttpSession() {
    InternetCloseHandle(session_);
}

HttpReply CHttpSession::Get(const std::string& host, const std::string& object, std::size_t limit) {
    const auto context = reinterpret_cast<DWORD_PTR>(&status_);
    const Internet connection{Check(InternetConnectA(session_, host.c_str(), INTERNET_DEFAULT_HTTP_PORT, "anonymous",
                                                     "", INTERNET_SERVICE_HTTP, 0, context))};
    const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_EXISTING_CONNECT | INTERNET_FLAG_NO_CACHE_WRITE;
    const Internet request{
        Check(HttpOpenRequestA(connection.get(), "GET", object.c_str(), "HTTP/1.0", nullptr, nullptr, flags, context))};
    for (const char* header : {"Accept: text/*\r\n", "User-Agent: HttpCall\r\n", "Accept-Language: en-us\r\n"}) {
        HttpAddRequestHeadersA(request.get(), header, DWORD(-1), HTTP_ADDREQ_FLAG_ADD_IF_NEW);
    }
    DWORD timeout = kTimeoutMs;  // not every system hands the session's down to a request
    InternetSetOptionA(request.get(), INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, sizeof timeout);
    Check(HttpSendRequestA(request.get(), nullptr, 0, nullptr, 0));

    HttpReply reply;
    DWORD size = sizeof reply.status;
    Check(
        HttpQueryInfoA(request.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &reply.status, &size, nullptr));

    char piece[1000];
    for (DWORD read = 1; read > 0 && reply.body.size() < limit;) {
        Check(InternetReadFile(request.get(), piece, std::min(sizeof piece, limit - reply.body.size()), &read));
        reply.body.append(piece, read);
    }
    return reply;
}

void OpenWebPage(const std::string& address) {
    ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void ShowHelpFile(const std::string& path) {
    // Loaded on demand and never freed: the viewer's window outlives our page.
    char folder[MAX_PATH];
    if (GetSystemDirectoryA(folder, sizeof folder) - 1 >= sizeof folder - 1) return;
    const HMODULE viewer = LoadLibraryA((std::string{folder} + "\\hhctrl.ocx").c_str());
    if (void* entry = viewer ? reinterpret_cast<void*>(GetProcAddress(viewer, "HtmlHelpA")) : nullptr) {
        reinterpret_cast<decltype(&HtmlHelpA)>(entry)(nullptr, path.c_str(), HH_DISPLAY_TOPIC, 0);
    }
}

}  // namespace platform
