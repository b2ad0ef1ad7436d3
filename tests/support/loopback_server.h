/// A real HTTP server on 127.0.0.1 for tests of anything that goes online. It answers 404 unless
/// a route says otherwise, and remembers every request.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

struct ServerRequest {
    std::string method;
    std::string path;                           ///< Unescaped, without the query.
    std::string target;                         ///< As it was sent.
    std::map<std::string, std::string> headers; ///< By lower-case name.
    std::map<std::string, std::string> fields;  ///< Of the query and of a form body.
    std::string body;
};

struct ServerReply {
    std::string body = {};
    int status = 200;
    std::map<std::string, std::string> headers = {};
    /// Sends only this many bytes of the body, and then drops the connection...
    std::optional<std::size_t> cutAfter = {};
    /// ...or, when this is set, says nothing more until the server ends.
    bool stall = false;
    bool announceLength = true;
};

class LoopbackServer {
public:
    /// Runs on one of the server's threads.
    using Handler = std::function<ServerReply(const ServerRequest&)>;

    /// With `selfSignedTls` it speaks HTTPS under a certificate that nobody should trust.
    explicit LoopbackServer(bool selfSignedTls = false);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(const std::string& path = "") const;

    /// Sets or replaces the route of `path`, for every method. Ranges are left to the handler.
    void On(const std::string& path, Handler handler);
    void On(const std::string& path, ServerReply reply);
    /// A route that takes the request and does not answer until the server ends.
    void Hang(const std::string& path);

    std::vector<ServerRequest> Requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// Polls in real time, for work on other threads; false when `limit` passes first.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds limit = std::chrono::seconds(20));

} // namespace Testing
