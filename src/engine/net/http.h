/// HTTP(S) transfers, each on a thread of its own. Server certificates are always verified and no
/// credentials are ever offered. A "file://" address is read here directly, so the network library
/// is set up only once something really goes to a server. Game code usually wants the pollable
/// `WebRequest` instead.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Names with values, in order: request headers, response headers or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Which addresses a request may open. A redirect never leads anywhere but to http or https.
enum class UrlSchemes { HttpOnly, HttpAndFile };

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpFields headers = {};
    std::vector<std::uint8_t> body = {};
    /// For the whole transfer; zero sets no limit.
    std::chrono::milliseconds timeout{0};
    /// How long the server may stay silent, before its answer or inside the body.
    std::chrono::milliseconds silenceTimeout = std::chrono::minutes(5);
    bool followRedirects = true;
    UrlSchemes schemes = UrlSchemes::HttpOnly;

    /// A POST of `fields` as "application/x-www-form-urlencoded".
    static HttpRequest PostForm(std::string url, const HttpFields& fields);
    static HttpRequest Post(std::string url, std::span<const std::uint8_t> body,
                            std::string contentType = "application/octet-stream");

    /// Adds a header, or replaces the one of that name.
    HttpRequest& SetHeader(std::string name, std::string value);
};

/// The head of the server's final answer. A local file answers 200.
struct HttpResponse {
    int status = 0;
    std::int64_t contentLength = -1; ///< -1 when the server announces none.
    HttpFields headers;

    std::optional<std::string> Header(std::string_view name) const;
};

/// Why a transfer broke off. An error status is an answer like any other, not a failure.
enum class HttpFailure { None, NoAnswer, BrokenBody, TimedOut, Aborted };

struct HttpOutcome {
    HttpFailure failure = HttpFailure::None;
    std::string message;
};

/// Called on the transfer's thread, in this order. Each may be empty; an error thrown by one of
/// the first two ends the transfer with `BrokenBody`.
struct HttpHandlers {
    std::function<void(const HttpResponse&)> onResponse;
    std::function<void(std::span<const std::uint8_t>)> onData;
    std::function<void(const HttpOutcome&)> onEnd;
};

/// A handle on a running transfer. Dropping it does not stop the transfer.
class HttpTransfer {
public:
    struct State;

    HttpTransfer() = default;
    static HttpTransfer Start(HttpRequest request, HttpHandlers handlers);

    /// Never waits, so it is safe inside a handler or under a lock that handlers take. A handler
    /// that is already running finishes, and `onEnd` still follows.
    void Abort() const;

    /// Transfers beyond this number to one server wait for their turn. Unlimited at first.
    static void SetConnectionsPerServer(int limit);

private:
    std::shared_ptr<State> state;
};

/// A whole answer held in memory.
struct HttpReply {
    /// Larger bodies must be streamed; here they end the transfer with `BrokenBody`.
    static constexpr std::size_t kMaxBodySize = std::size_t{256} << 20;

    HttpOutcome outcome;
    HttpResponse response;
    std::vector<std::uint8_t> body;

    void Append(std::span<const std::uint8_t> data);
    std::string Text() const { return {body.begin(), body.end()}; }
};

/// Starts a transfer for a caller that will block until it is over.
std::future<HttpReply> HttpFetch(HttpRequest request);

/// Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
std::string EscapeUrl(std::string_view text, std::string_view keep = {});
std::string UnescapeUrl(std::string_view text);

/// Seconds since 1970 UTC to and from "Sun, 06 Nov 1994 08:49:37 GMT", for the years 1 to 9999.
std::string FormatHttpDate(std::int64_t unixSeconds);
std::optional<std::int64_t> ParseHttpDate(const std::string& text);

} // namespace Engine
