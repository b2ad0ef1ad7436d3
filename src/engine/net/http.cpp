/*
 * Runs HTTP and local file requests, one thread per transfer, and reports to handlers called on
 * that thread. HttpTransfer::Start puts request and handlers into a shared State and passes it to
 * the one Network, whose Work waits for a turn at the server, runs a LocalFile or an Exchange, and
 * then calls onEnd. Both report head and body through Answer, which lets an abort or a handler's
 * error decide the outcome. A mutex guards the worker list, the connection counts and the closing
 * flag; two atomics in State tell of abort and end.
 */
#include "engine/net/http.h"

#include "engine/assets/package.h"
#include "engine/core/error.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Shared by the caller's handle, the worker entry and the thread, so it lasts until the last of
// them lets go.
struct HttpTransfer::State {
    HttpRequest request;
    HttpHandlers handlers;
    /// Only for a transfer over the network.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::atomic<bool> aborted = false;
    // Set as the very last act of Work; from then on the thread can be joined almost without
    // waiting.
    std::atomic<bool> finished = false;
};

namespace {

constexpr long kMaxRedirects = 10;
// The longest sleep in Drive, and so roughly how late a silent server or a stalled upload is
// noticed.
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

/// Percent escapes decoded; a form also writes a blank as '+'.
std::string Unescape(std::string_view text, bool plusIsBlank) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both characters must exist and both must be hex digits. "%4" and "%zz" stay as they are.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += plusIsBlank && text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

/// "scheme://host:port" of an address.
std::string ServerOf(const std::string& url) {
    const auto scheme = url.find("://");
    return scheme == std::string::npos ? url : url.substr(0, url.find('/', scheme + 3));
}

bool IsLocalFile(const std::string& url) {
    return url.size() >= kFileScheme.size() &&
           SameName(url.substr(0, kFileScheme.size()), kFileScheme);
}

/// The network library is set up by the first transfer that needs it, and only then: a game that
/// reads nothing but its own files never pays for it.
void SetUpNetwork() {
    // A static local is initialised once, even when several threads arrive together; the others
    // wait for it.
    static const bool isSetUp = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    static_cast<void>(isSetUp);
}

/// Why a request cannot even be tried, or null.
const char* Refusal(const HttpRequest& request) {
    const auto breaksLine = [](const std::string& text) {
        // The length is spelled out because the null character would otherwise end the set. A line
        // break could start another header, and a null would cut the text short where it is passed
        // on as a C string.
        return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
    };
    if (breaksLine(request.url) || request.url.find("://") == std::string::npos) {
        return "Malformed address";
    }
    for (const auto& [name, value] : request.headers) {
        if (breaksLine(name) || breaksLine(value)) return "Line break in a header";
    }
    return nullptr;
}

/// Tells the handlers of the answer: its head once, then its body in pieces.
class Answer {
protected:
    explicit Answer(HttpTransfer::State& state) : state(state), request(state.request) {}

    /// Reports the head once and then `data`; false when the transfer should stop.
    bool Deliver(std::span<const std::uint8_t> data, int status) {
        // Once a handler has thrown, none is called again with data.
        if (state.aborted || handlerError) return false;
        try {
            // Marked before the call, so a handler that throws is not told of the head a second
            // time.
            if (!std::exchange(answered, true)) ReportResponse(status);
            // Checks for an abort again, since onResponse may have asked for one. Empty data
            // reports just the head.
            if (!data.empty() && !state.aborted && state.handlers.onData) {
                state.handlers.onData(data);
            }
        } catch (const std::exception& error) {
            handlerError = error.what();
        }
        return !handlerError;
    }

    /// An abort, or an error thrown by a handler, outweighs how the transfer itself ended.
    HttpOutcome Ending(HttpOutcome outcome) const {
        if (state.aborted) return {HttpFailure::Aborted, "Request aborted"};
        if (handlerError) return {HttpFailure::BrokenBody, *handlerError};
        return outcome;
    }

    HttpTransfer::State& state;
    const HttpRequest& request;
    HttpResponse response;
    bool answered = false;

private:
    void ReportResponse(int status) {
        response.status = status;
        // With a transfer encoding the length does not give the size of the body, so it is left
        // out. A value that is not a number leaves contentLength unchanged.
        if (const auto length = response.Header("Content-Length");
            length && !response.Header("Transfer-Encoding")) {
            std::from_chars(length->data(), length->data() + length->size(),
                            response.contentLength);
        }
        if (state.handlers.onResponse) state.handlers.onResponse(response);
    }

    // Keeps the message as text, because the exception itself is gone once the catch block ends.
    std::optional<std::string> handlerError;
};

/// A "file://" address, read here and not by the network library. It answers as a server would:
/// 200 with the length and the time of the last change, or no answer when there is no such file.
/// A range is not served: the whole file comes.
class LocalFile : public Answer {
public:
    explicit LocalFile(HttpTransfer::State& state) : Answer(state) {}

    HttpOutcome Run() {
        if (const char* refusal = Refusal(request)) return {HttpFailure::NoAnswer, refusal};
        if (request.schemes != UrlSchemes::HttpAndFile) {
            return {HttpFailure::NoAnswer, "Local files may not be opened here"};
        }
        const std::optional<std::string> path = PathOf(request.url);
        if (!path) return {HttpFailure::NoAnswer, "Not an address of a local file"};
        if (!Package::Check(*path)) return {HttpFailure::NoAnswer, "Damaged file " + *path};
        // O_CLOEXEC keeps the descriptor from being inherited by a program started meanwhile.
        const int file = open(path->c_str(), O_RDONLY | O_CLOEXEC);
        struct stat facts {};
        // Directories and devices can be opened too, but just regular files are served.
        if (file < 0 || fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode)) {
            if (file >= 0) close(file);
            return {HttpFailure::NoAnswer, "Cannot read the file " + *path};
        }
        HttpOutcome outcome = Read(file, facts);
        close(file);
        return Ending(std::move(outcome));
    }

private:
    static constexpr int kStatus = 200;
    static constexpr std::size_t kPiece = std::size_t{256} << 10;

    /// "file:///a%20b" and "file://localhost/a%20b" are "/a b". What is not escaped stands as it
    /// is, so a path may hold '#' and '?'.
    static std::optional<std::string> PathOf(const std::string& url) {
        const std::string_view rest = std::string_view(url).substr(kFileScheme.size());
        const std::size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (slash == std::string_view::npos ||
            !(host.empty() || SameName(host, "localhost") || host == "127.0.0.1")) {
            return std::nullopt;
        }
        std::string path = Unescape(rest.substr(slash), false);
        // An escaped "%00" would make open see a shorter path than the one that was checked.
        if (path.find('\0') != std::string::npos) return std::nullopt;
        return path;
    }

    HttpOutcome Read(int file, const struct stat& facts) {
        response.headers = {{"Content-Length", std::to_string(facts.st_size)},
                            {"Last-Modified", FormatHttpDate(facts.st_mtim.tv_sec)}};
        // The head goes out before any byte is read, so an empty file is answered too. The plain
        // outcome after a refused Deliver is replaced by Ending in Run.
        if (!Deliver({}, kStatus) || request.method == "HEAD") return {};
        const auto deadline = SteadyClock::now() + request.timeout;
        // One byte more than the file holds, up to 256 KiB: a file of 100 bytes arrives in one
        // piece, and an empty one still gets a buffer, so a count of zero can just mean the end.
        std::vector<std::uint8_t> piece(std::min<std::size_t>(kPiece, facts.st_size + 1));
        for (;;) {
            const ssize_t count = read(file, piece.data(), piece.size());
            if (count == 0) return {};
            // A signal interrupted the call before anything was read, so it is simply repeated.
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) return {HttpFailure::BrokenBody, "Failed to read the file"};
            if (!Deliver({piece.data(), static_cast<std::size_t>(count)}, kStatus)) return {};
            // Checked after each piece; a timeout of zero sets no limit.
            if (request.timeout.count() > 0 && SteadyClock::now() > deadline) {
                return {HttpFailure::TimedOut, "Reading the file took too long"};
            }
        }
    }
};

/// A transfer over the network, as its thread sees it.
class Exchange : public Answer {
public:
    explicit Exchange(HttpTransfer::State& state) : Answer(state) {}

    HttpOutcome Run() {
        if (const char* refusal = Problem()) return {HttpFailure::NoAnswer, refusal};
        Configure();
        curl_multi_add_handle(state.multi.get(), easy.get());
        HttpOutcome outcome = Drive();
        // The easy handle must leave the multi handle before it is destroyed with this object. The
        // multi handle stays in State, where Abort can still wake it.
        curl_multi_remove_handle(state.multi.get(), easy.get());
        return outcome;
    }

private:
    const char* Problem() const {
        if (!easy || !state.multi) return "Cannot create the request";
        return Refusal(request);
    }

    // The option call is variadic and converts nothing, so a numeric option must get exactly the
    // type it expects, hence `1L` and `long{...}`.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void Configure() {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Holds for each redirect as well, so an answer cannot lead on to a local file.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps the library from using signals for its timeouts, which do not go together with
        // several threads.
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
            // The size is given apart from the data, so a body may contain null bytes.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // The library does not copy the body; it stays valid in State. An empty body passes ""
            // because a null pointer would make the library ask a read callback for data.
            Set(CURLOPT_POSTFIELDS,
                request.body.empty() ? "" : reinterpret_cast<const char*>(request.body.data()));
            // The post fields already make the request a POST; for PUT and the like just the name
            // is replaced and the body is sent the same way.
            if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }

        // A name without a value removes the header that the library may add by itself, so a
        // larger body is not held back to wait for a go-ahead.
        AddHeaderLine("Expect:");
        // Each transfer has its own multi handle and with it its own connections, so a connection
        // kept open would not be used again.
        AddHeaderLine("Connection: close");
        for (const auto& [name, value] : request.headers) {
            // The library's way to send a header with an empty value is "Name;"; "Name:" would
            // remove it instead.
            AddHeaderLine(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        }
        Set(CURLOPT_HTTPHEADER, headerLines.get());
    }

    void AddHeaderLine(const std::string& line) {
        // Appending returns the head of the list. Releasing it first hands the old list over, so
        // that reset does not free what the new pointer still needs.
        headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
    }

    // Perform never blocks, so each round can look for an abort, the end and silence before it
    // sleeps.
    HttpOutcome Drive() {
        for (int running = 1; !state.aborted;) {
            curl_multi_perform(state.multi.get(), &running);
            if (running == 0) return Conclude();
            NoteUploadProgress();
            if (SteadyClock::now() - lastSign > request.silenceTimeout) {
                return {HttpFailure::TimedOut, "The server stayed silent"};
            }
            // Wakes early when a socket is ready or when Abort calls for it.
            curl_multi_poll(state.multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return {HttpFailure::Aborted, "Request aborted"};
    }

    void NoteUploadProgress() {
        curl_off_t sent = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
        // Bytes sent count as a sign of life. If the total goes from 4096 to 8192 the clock
        // restarts; if it stays at 4096 it runs on.
        if (std::exchange(uploaded, sent) != sent) lastSign = SteadyClock::now();
    }

    HttpOutcome Conclude() {
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(state.multi.get(), &queued);
        // Without a message the result is unknown and counts as a failure.
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        // An answer without a body, or one cut before its first byte, has not been reported yet.
        if (code == CURLE_OK || code == CURLE_PARTIAL_FILE) Receive({});

        if (code == CURLE_OK) return Ending({});
        const std::string text = errorText[0] ? errorText : curl_easy_strerror(code);
        if (code == CURLE_OPERATION_TIMEDOUT) return Ending({HttpFailure::TimedOut, text});
        // A reported head means that the caller already has part of the answer. When a handler
        // stopped the transfer, the library reports a write error here, and Ending puts the real
        // cause in its place.
        return Ending({answered ? HttpFailure::BrokenBody : HttpFailure::NoAnswer, text});
    }

    bool Receive(std::span<const std::uint8_t> data) {
        const bool goesOn = Deliver(data, static_cast<int>(Status()));
        // Taken after the handler returns, so the time that it spends is not held against the
        // server.
        lastSign = SteadyClock::now();
        return goesOn;
    }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    // Decides which blank line ends the real head. A 100 is only interim, and a 302 with a
    // Location is followed by another answer; a 304 without one is final, and so is any redirect
    // when they are not followed.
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
            // A status line begins a new head, so the headers of an interim answer or a redirect
            // are dropped.
            self->response.headers.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            self->response.headers.emplace_back(line.substr(0, colon),
                                                TrimBlanks(line.substr(colon + 1)));
        } else if (line.empty() && self->HeadIsFinal() && !self->Receive({})) {
            // Any count other than `size` makes the library end the transfer.
            return 0;
        }
        return size;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, Exchange* self) {
        return self->Receive({reinterpret_cast<const std::uint8_t*>(data), size}) ? size : 0;
    }

    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr,
                                                                            curl_slist_free_all};
    // Declared after the error text and the header list, so it is destroyed first: the handle
    // points to both.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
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
            // Taken out under the lock but aborted and joined outside it, because Abort and the
            // ending threads need the mutex themselves.
            remaining.swap(workers);
        }
        // All are aborted before the first join, so they wind down together and not one after
        // another.
        for (Worker& worker : remaining) Abort(*worker.state);
        for (Worker& worker : remaining) worker.thread.join();
    }

    void Start(const std::shared_ptr<HttpTransfer::State>& state) {
        const std::lock_guard lock(mutex);
        if (closing) return;
        // Finished threads are collected here, when the next transfer starts, or else by the
        // destructor.
        workers.remove_if([](Worker& worker) {
            if (!worker.state->finished) return false;
            worker.thread.join();
            return true;
        });
        // The new thread first waits for the mutex in Work, so its entry is in the list before it
        // gets anywhere.
        workers.push_back({state, std::thread([this, state] { Work(*state); })});
    }

    void Abort(HttpTransfer::State& state) {
        {
            // Set under the mutex, or a thread in Work could check the flag, miss the change and
            // then sleep through the notification.
            const std::lock_guard lock(mutex);
            state.aborted = true;
        }
        turnChanged.notify_all();
        // Waking is the one call on a multi handle that another thread may make while it is in
        // use. A local file has no such handle.
        if (state.multi) curl_multi_wakeup(state.multi.get());
    }

    // Zero or less means no limit. It belongs to the class, so it can be set before any Network
    // exists.
    static inline std::atomic<int> connectionsPerServer = 0;

private:
    struct Worker {
        std::shared_ptr<HttpTransfer::State> state;
        std::thread thread;
    };

    Network() = default;

    void Work(HttpTransfer::State& state) {
        const std::string server = ServerOf(state.request.url);
        std::unique_lock lock(mutex);
        turnChanged.wait(lock, [&] {
            const int limit = connectionsPerServer;
            // With a limit of 2, a third transfer to a server sleeps until one ends. An aborted
            // one goes on at once, is counted like the rest so that the numbers stay balanced, and
            // ends soon after.
            return state.aborted || limit <= 0 || connections[server] < limit;
        });
        ++connections[server];
        lock.unlock();

        const HttpOutcome outcome =
            IsLocalFile(state.request.url) ? LocalFile(state).Run() : Exchange(state).Run();

        lock.lock();
        if (--connections[server] == 0) connections.erase(server);
        // While the program closes, the owners of the handlers may be gone, so onEnd is not
        // called.
        const bool report = !closing;
        lock.unlock();
        turnChanged.notify_all();

        // Runs without the lock, so the handler may start or abort transfers.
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

// The fields a = "1 2" and b = "&" become "a=1%202&b=%26": names and values are escaped first, so
// the separators stay unambiguous.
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
    // Removes each header of that name, whatever its case, so that just the new value is sent.
    std::erase_if(headers, [&](const auto& header) { return SameName(header.first, name); });
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

// The first match wins when a header occurs more than once.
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
    if (!IsLocalFile(transfer.state->request.url)) {
        SetUpNetwork();
        // Made before the thread starts, so an abort can wake it from the beginning. If it cannot
        // be made, Exchange reports that as its outcome.
        transfer.state->multi.reset(curl_multi_init());
    }
    network.Start(transfer.state);
    return transfer;
}

void HttpTransfer::Abort() const {
    // Does nothing on an empty handle or after the end.
    if (state && !state->finished) Network::Get().Abort(*state);
}

void HttpTransfer::SetConnectionsPerServer(int limit) { Network::connectionsPerServer = limit; }

// The handlers own the reply and the promise between them. If the program closes before onEnd,
// they are dropped with the promise unset, and waiting on the future throws a broken promise
// error.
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
    // The handle is let go at once; the worker keeps the state alive.
    HttpTransfer::Start(std::move(request), std::move(handlers));
    return future;
}

void HttpReply::Append(std::span<const std::uint8_t> data) {
    // Checked before the insert, so the body never grows beyond the limit. Deliver catches the
    // error, and the transfer ends with BrokenBody.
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
            // Works byte by byte: "é" in UTF-8 becomes "%C3%A9", and '/' becomes "%2F" unless
            // `keep` holds it. The cast stops bytes above 127 from being formatted as negative
            // numbers.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) { return Unescape(text, true); }

std::string FormatHttpDate(std::int64_t unixSeconds) {
    constexpr std::int64_t kFirstSecond = -62135596800, kLastSecond = 253402300799;
    constexpr std::string_view kDays = "SunMonTueWedThuFriSat";
    constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    // Clamped so that the year fits the four digits of the format.
    const std::time_t time = std::clamp(unixSeconds, kFirstSecond, kLastSecond);
    std::tm utc{};
    gmtime_r(&time, &utc);
    // Names come from the tables because the format is English whatever the locale. Second 0 has
    // weekday 4, so three letters from index 12 give "Thu": "Thu, 01 Jan 1970 00:00:00 GMT".
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays.substr(utc.tm_wday * 3, 3),
                       utc.tm_mday, kMonths.substr(utc.tm_mon * 3, 3), utc.tm_year + 1900,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

std::optional<std::int64_t> ParseHttpDate(const std::string& text) {
    const std::time_t time = curl_getdate(text.c_str(), nullptr);
    // The library returns -1 for text that it cannot read as a date.
    if (time == -1) return std::nullopt;
    return time;
}

} // namespace Engine
