/*
 * Starts a transfer on construction and gathers its answer in a `Shared` block that this object
 * and the transfer's handlers own together. The handlers fill the block on the transfer's thread
 * while the getters poll it. Setting `done` is the turning point: from then on the handlers change
 * nothing, so finished results can be read without the lock. Of `onEnd` and `Abort`, whichever
 * comes first decides the outcome.
 */
#include "engine/net/web_request.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

namespace Engine {

/// What the transfer's thread fills in. It never touches `reply` once `done` is set.
struct WebRequest::Shared {
    std::mutex mutex;
    HttpReply reply;
    bool done = false;

    // Tests `done` and applies the change under one lock, so that no `End` on another thread can
    // fall between the two.
    template <class Change>
    void WhileRunning(Change change) {
        const std::lock_guard lock(mutex);
        if (!done) change();
    }

    void End(const HttpOutcome& outcome) {
        WhileRunning([&] {
            reply.outcome = outcome;
            done = true;
        });
    }
};

WebRequest::WebRequest(HttpRequest request) : url(request.url), shared(std::make_shared<Shared>()) {
    HttpHandlers handlers;
    // The handlers hold the shared block and not `this`, since the transfer may outlive the
    // request.
    handlers.onResponse = [state = shared](const HttpResponse& response) {
        state->WhileRunning([&] { state->reply.response = response; });
    };
    handlers.onData = [state = shared](std::span<const std::uint8_t> data) {
        state->WhileRunning([&] { state->reply.Append(data); });
    };
    handlers.onEnd = [state = shared](const HttpOutcome& outcome) { state->End(outcome); };
    transfer = HttpTransfer::Start(std::move(request), std::move(handlers));
}

WebRequest::~WebRequest() { Abort(); }

bool WebRequest::IsDone() const {
    const std::lock_guard lock(shared->mutex);
    return shared->done;
}

float WebRequest::Progress() const {
    const std::lock_guard lock(shared->mutex);
    if (shared->done) return 1;
    const auto total = static_cast<float>(shared->reply.response.contentLength);
    const auto received = static_cast<float>(shared->reply.body.size());
    // An announced length of -1 or 0 gives 0, and 50 bytes of 200 give 0.25.
    return total > 0 ? std::min(1.0f, received / total) : 0.0f;
}

std::optional<std::string> WebRequest::Error() const {
    if (!IsDone()) return std::nullopt;
    const HttpReply& reply = shared->reply;
    if (reply.outcome.failure != HttpFailure::None) return reply.outcome.message;
    if (reply.response.status >= 400) return fmt::format("HTTP status {}", reply.response.status);
    return std::nullopt;
}

HttpFailure WebRequest::Failure() const {
    return IsDone() ? shared->reply.outcome.failure : HttpFailure::None;
}

int WebRequest::Status() const {
    const std::lock_guard lock(shared->mutex);
    return shared->reply.response.status;
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    const std::lock_guard lock(shared->mutex);
    return shared->reply.response.Header(name);
}

std::span<const std::uint8_t> WebRequest::Bytes() const {
    if (!IsDone()) return {};
    return shared->reply.body;
}

std::string WebRequest::Text() const { return IsDone() ? shared->reply.Text() : std::string(); }

void WebRequest::Abort(HttpOutcome why) {
    // Comes first so that `why` stands; the outcome that the transfer itself reports for the abort
    // is then dropped.
    shared->End(why);
    transfer.Abort();
}

void WebRequest::Dispose() {
    Abort();
    // `Abort` has set `done`, so the transfer's thread no longer touches the body. Spans handed
    // out by `Bytes` are invalid from here on.
    shared->reply.body = std::vector<std::uint8_t>();
    disposed = true;
}

} // namespace Engine
