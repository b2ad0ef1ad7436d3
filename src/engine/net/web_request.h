/// A request that starts when it is made and is then polled, typically once a frame. Destroying
/// it aborts the transfer.
#pragma once

#include "engine/net/http.h"

namespace Engine {

class WebRequest {
public:
    explicit WebRequest(HttpRequest request);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return url; }
    bool IsDone() const;
    /// 0 to 1; stays 0 while the size is unknown.
    float Progress() const;

    /// Absent while running and after a success. A status of 400 or above is an error too.
    std::optional<std::string> Error() const;
    HttpFailure Failure() const;
    /// 0 until the server has answered.
    int Status() const;
    std::optional<std::string> ResponseHeader(std::string_view name) const;

    /// The body, once the request is done; empty before.
    std::span<const std::uint8_t> Bytes() const;
    std::string Text() const;

    /// Ends a running request at once, with an error. Does nothing when it is done.
    void Abort(HttpOutcome why = {HttpFailure::Aborted, "Request aborted"});
    /// Aborts and frees the body.
    void Dispose();
    bool IsDisposed() const { return disposed; }

private:
    struct Shared;

    std::string url;
    std::shared_ptr<Shared> shared;
    HttpTransfer transfer;
    bool disposed = false;
};

} // namespace Engine
