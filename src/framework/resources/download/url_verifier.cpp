#include "framework/resources/download/url_verifier.h"

#include <mutex>

#include "engine/net/http.h"

namespace Zandrel::Orvo {

/// One pass over the group; each check starts the next from its own thread.
class URLVerifier::Run : public std::enable_shared_from_this<Run> {
public:
    explicit Run(std::vector<std::string> group) : group(std::move(group)) {}

    void CheckNext() {
        const std::lock_guard guard(mutex);
        done = done || next == group.size();
        if (done) return;

        const std::string& url = group[next++];
        const auto self = shared_from_this();
        transfer = Engine::HttpTransfer::Start(
            {.url = url, .method = "HEAD", .timeout = kTimeout, .followRedirects = false},
            {.onResponse =
                 [self, url](const Engine::HttpResponse& response) {
                     if (response.status == 200) self->End(url);
                 },
             .onEnd = [self](const Engine::HttpOutcome&) { self->CheckNext(); }});
    }

    void End(std::optional<std::string> url) {
        const std::lock_guard guard(mutex);
        found = std::move(url);
        done = true;
        transfer.Abort();
    }

    std::mutex mutex;
    bool done = false;
    std::optional<std::string> found;

private:
    static constexpr std::chrono::milliseconds kTimeout{5000};

    const std::vector<std::string> group;
    std::size_t next = 0;
    Engine::HttpTransfer transfer;
};

URLVerifier::URLVerifier(std::vector<std::string> url_group) : group(std::move(url_group)) {}

URLVerifier::~URLVerifier() { Abort(); }

void URLVerifier::Start() {
    if (run) return;
    run = std::make_shared<Run>(group);
    run->CheckNext();
}

void URLVerifier::Abort() {
    if (run) run->End(std::nullopt);
    run.reset();
    aborted = true;
}

bool URLVerifier::IsDone() const {
    if (!run) return aborted;
    const std::lock_guard guard(run->mutex);
    return run->done;
}

std::optional<std::string> URLVerifier::URL() const {
    if (!run) return std::nullopt;
    const std::lock_guard guard(run->mutex);
    return run->found;
}

} // namespace Zandrel::Orvo
