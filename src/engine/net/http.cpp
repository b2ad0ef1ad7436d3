#include "engine/net/http.h"

#include "engine/core/error.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <ctime>
#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace Engine {

using SteadyClock = std::chrono::steady_clock;

struct HttpTransfer::State {
    HttpRequest request;
    HttpHandlers handlers;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(),
                                                                curl_multi_cleanup};
    std::atomic<bool> aborted = false;
    std::atomic<bool> finished = false;
};

namespace {

constexpr long kMaxRedirects = 10;
constexpr int kPollMilliseconds = 50;
constexpr std::string_view kFileScheme = "file://";

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// "scheme://host:port" of an address.
std::string ServerOf(const std::string& url) {
    const auto scheme = url.find("://");
    return scheme == std::string::npos ? url : url.substr(0, url.find('/', scheme + 3));
}

/// One transfer as its thread sees it.
class Exchange {
public:
    explicit Exchange(HttpTransfer::State& state) : state(state), request(state.request) {}

    HttpOutcome Run() {
        if (const char* refusal = Refusal()) return {HttpFailure::NoAnswer, refusal};
        Configure();
        curl_multi_add_handle(state.multi.get(), easy.get());
        HttpOutcome outcome = Drive();
        curl_multi_remove_handle(state.multi.get(), easy.get());
        return outcome;
    }

private:
    const char* Refusal() const {
        const auto breaksLine = [](const std::string& text) {
            return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
        };
        if (!easy || !state.multi) return "Cannot create the request";
        if (breaksLine(request.url) || request.url.find("://") == std::string::npos) {
            return "Malformed address";
        }
        for (const auto& [name, value] : request.headers) {
            if (breaksLine(name) || breaksLine(value)) return "Line break in a header";
        }
        return nullptr;
    }

    bool IsLocalFile() const { return request.url.starts_with(kFileScheme); }

    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void Configure() {
        // A local path may hold blanks, '#' and '?'; what is escaped already stays so.
        Set(CURLOPT_URL, (IsLocalFile() ? EscapeUrl(request.url, ":/%") : request.url).c_str());
        Set(CURLOPT_PROTOCOLS_STR,
            request.schemes == UrlSchemes::HttpAndFile ? "http,https,file" : "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        Set(CURLOPT_ERRORBUFFER, errorText);
        Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);

        if (request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS,
                request.body.empty() ? "" : reinterpret_cast<const char*>(request.body.data()));
            if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }

        AddHeaderLine("Expect:");
        AddHeaderLine("Connection: close");
        for (const auto& [name, value] : request.headers) {
            AddHeaderLine(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        }
        Set(CURLOPT_HTTPHEADER, headerLines.get());
    }

    void AddHeaderLine(const std::string& line) {
        headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
    }

    HttpOutcome Drive() {
        for (int running = 1; !state.aborted;) {
            curl_multi_perform(state.multi.get(), &running);
            if (running == 0) return Conclude();
            NoteUploadProgress();
            if (SteadyClock::now() - lastSign > request.silenceTimeout) {
                return {HttpFailure::TimedOut, "The server stayed silent"};
            }
            curl_multi_poll(state.multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return {HttpFailure::Aborted, "Request aborted"};
    }

    void NoteUploadProgress() {
        curl_off_t sent = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
        if (std::exchange(uploaded, sent) != sent) lastSign = SteadyClock::now();
    }

    HttpOutcome Conclude() {
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(state.multi.get(), &queued);
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        // An answer without a body, or one cut before its first byte, has not been reported yet.
        if (code == CURLE_OK || code == CURLE_PARTIAL_FILE) Deliver({});

        if (state.aborted) return {HttpFailure::Aborted, "Request aborted"};
        if (handlerError) return {HttpFailure::BrokenBody, *handlerError};
        if (code == CURLE_OK) return {};
        const std::string text = errorText[0] ? errorText : curl_easy_strerror(code);
        if (code == CURLE_OPERATION_TIMEDOUT) return {HttpFailure::TimedOut, text};
        return {answered ? HttpFailure::BrokenBody : HttpFailure::NoAnswer, text};
    }

    /// Reports the head once and then `data`; false when the transfer should stop.
    bool Deliver(std::span<const std::uint8_t> data) {
        if (state.aborted || handlerError) return false;
        try {
            if (!std::exchange(answered, true)) ReportResponse();
            if (!data.empty() && !state.aborted && state.handlers.onData) {
                state.handlers.onData(data);
            }
        } catch (const std::exception& error) {
            handlerError = error.what();
        }
        lastSign = SteadyClock::now();
        return !handlerError;
    }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    void ReportResponse() {
        response.status = IsLocalFile() ? 200 : static_cast<int>(Status());
        if (const auto length = response.Header("Content-Length");
            length && !response.Header("Transfer-Encoding")) {
            std::from_chars(length->data(), length->data() + length->size(),
                            response.contentLength);
        }
        if (state.handlers.onResponse) state.handlers.onResponse(response);
    }

    bool HeadIsFinal() const {
        const long status = Status();
        const bool redirect =
            request.followRedirects && status / 100 == 3 && response.Header("Location").has_value();
        return status >= 200 && !redirect;
    }

    static std::size_t OnHeaderLine(char* data, std::size_t, std::size_t size, Exchange* self) {
        const std::string_view line = TrimBlanks({data, size});
        self->lastSign = SteadyClock::now();
        if (line.starts_with("HTTP/")) {
            self->response.headers.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            self->response.headers.emplace_back(line.substr(0, colon),
                                                TrimBlanks(line.substr(colon + 1)));
        } else if (line.empty() && self->HeadIsFinal() && !self->Deliver({})) {
            return 0;
        }
        return size;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, Exchange* self) {
        return self->Deliver({reinterpret_cast<const std::uint8_t*>(data), size}) ? size : 0;
    }

    HttpTransfer::State& state;
    const HttpRequest& request;
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr,
                                                                            curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    HttpResponse response;
    bool answered = false;
    std::optional<std::string> handlerError;
    curl_off_t uploaded = 0;
    SteadyClock::time_point lastSign = SteadyClock::now();
};

/// Owns the transfer threads, so that none outlives the program. Made by the first request.
class Network {
public:
    static Network& Get() {
        static Network network;
        return network;
    }

    ~Network() {
        std::list<Worker> remaining;
        {
            const std::lock_guard lock(mutex);
            closing = true;
            remaining.swap(workers);
        }
        for (Worker& worker : remaining) Abort(*worker.state);
        for (Worker& worker : remaining) worker.thread.join();
    }

    void Start(const std::shared_ptr<HttpTransfer::State>& state) {
        const std::lock_guard lock(mutex);
        if (closing) return;
        workers.remove_if([](Worker& worker) {
            if (!worker.state->finished) return false;
            worker.thread.join();
            return true;
        });
        workers.push_back({state, std::thread([this, state] { Work(*state); })});
    }

    void Abort(HttpTransfer::State& state) {
        {
            const std::lock_guard lock(mutex);
            state.aborted = true;
        }
        turnChanged.notify_all();
        curl_multi_wakeup(state.multi.get());
    }

    static inline std::atomic<int> connectionsPerServer = 0;

private:
    struct Worker {
        std::shared_ptr<HttpTransfer::State> state;
        std::thread thread;
    };

    Network() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    void Work(HttpTransfer::State& state) {
        const std::string server = ServerOf(state.request.url);
        std::unique_lock lock(mutex);
        turnChanged.wait(lock, [&] {
            const int limit = connectionsPerServer;
            return state.aborted || limit <= 0 || connections[server] < limit;
        });
        ++connections[server];
        lock.unlock();

        const HttpOutcome outcome = Exchange(state).Run();

        lock.lock();
        if (--connections[server] == 0) connections.erase(server);
        const bool report = !closing;
        lock.unlock();
        turnChanged.notify_all();

        if (report && state.handlers.onEnd) Guard([&] { state.handlers.onEnd(outcome); });
        state.handlers = {}; // They often own the object that holds our handle.
        state.finished = true;
    }

    std::mutex mutex;
    std::condition_variable turnChanged;
    std::list<Worker> workers;
    std::map<std::string, int> connections;
    bool closing = false;
};

} // namespace

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return Post(std::move(url), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::Post(std::string url, std::span<const std::uint8_t> body,
                              std::string contentType) {
    return {.url = std::move(url),
            .method = "POST",
            .headers = {{"Content-Type", std::move(contentType)}},
            .body = {body.begin(), body.end()}};
}

HttpRequest& HttpRequest::SetHeader(std::string name, std::string value) {
    std::erase_if(headers, [&](const auto& header) { return SameName(header.first, name); });
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [candidate, value] : headers) {
        if (SameName(candidate, name)) return value;
    }
    return std::nullopt;
}

HttpTransfer HttpTransfer::Start(HttpRequest request, HttpHandlers handlers) {
    Network& network = Network::Get();
    HttpTransfer transfer;
    transfer.state = std::make_shared<State>();
    transfer.state->request = std::move(request);
    transfer.state->handlers = std::move(handlers);
    network.Start(transfer.state);
    return transfer;
}

void HttpTransfer::Abort() const {
    if (state && !state->finished) Network::Get().Abort(*state);
}

void HttpTransfer::SetConnectionsPerServer(int limit) { Network::connectionsPerServer = limit; }

std::future<HttpReply> HttpFetch(HttpRequest request) {
    const auto reply = std::make_shared<HttpReply>();
    const auto promise = std::make_shared<std::promise<HttpReply>>();
    std::future<HttpReply> future = promise->get_future();
    HttpHandlers handlers;
    handlers.onResponse = [reply](const HttpResponse& response) { reply->response = response; };
    handlers.onData = [reply](std::span<const std::uint8_t> data) { reply->Append(data); };
    handlers.onEnd = [reply, promise](const HttpOutcome& outcome) {
        reply->outcome = outcome;
        promise->set_value(std::move(*reply));
    };
    HttpTransfer::Start(std::move(request), std::move(handlers));
    return future;
}

void HttpReply::Append(std::span<const std::uint8_t> data) {
    if (body.size() + data.size() > kMaxBodySize) throw RangeError("The reply is too large");
    body.insert(body.end(), data.begin(), data.end());
}

std::string EscapeUrl(std::string_view text, std::string_view keep) {
    constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos ||
            keep.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string FormatHttpDate(std::int64_t unixSeconds) {
    constexpr std::int64_t kFirstSecond = -62135596800, kLastSecond = 253402300799;
    constexpr std::string_view kDays = "SunMonTueWedThuFriSat";
    constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const std::time_t time = std::clamp(unixSeconds, kFirstSecond, kLastSecond);
    std::tm utc{};
    gmtime_r(&time, &utc);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays.substr(utc.tm_wday * 3, 3),
                       utc.tm_mday, kMonths.substr(utc.tm_mon * 3, 3), utc.tm_year + 1900,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

std::optional<std::int64_t> ParseHttpDate(const std::string& text) {
    const std::time_t time = curl_getdate(text.c_str(), nullptr);
    if (time == -1) return std::nullopt;
    return time;
}

} // namespace Engine
