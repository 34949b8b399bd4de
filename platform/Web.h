// The web, and the system's viewers for web pages and help files. [user-interface thread]
#pragma once

#include <functional>
#include <string>

namespace platform {

struct HttpReply {
    int status = 0;
    std::string body;
};

/// An internet session with the system's proxy settings and a time-out. Failures are thrown as `Failure`.
class CHttpSession {
public:
    /// Told each stage of a transfer, in words.
    using StatusSink = std::function<void(const std::string&)>;

    explicit CHttpSession(StatusSink status = {});
    ~CHttpSession();
    CHttpSession(const CHttpSession&) = delete;
    CHttpSession& operator=(const CHttpSession&) = delete;

    /// Asks port 80 of `host` for a text, and reads at most `limit` bytes of it.
    HttpReply Get(const std::string& host, const std::string& object, std::size_t limit);

private:
    StatusSink status_;
    void* session_;
};

void OpenWebPage(const std::string& address);
void ShowHelpFile(const std::string& path);

}  // namespace platform
