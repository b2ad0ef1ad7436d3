/// One HTTP POST to a server of the maker, whose reply is the envelope {status, info, data}.
#pragma once

#include "engine/core/callback.h"
#include "engine/net/http.h"
#include "framework/json/zan_json_object.h"

namespace Engine {
class WebRequest;
}

namespace Zandrel::Product {

struct ZanServerDataExchangeFailInfo {
    /// The HTTP status (0 without an answer), 408 for a time-out, 999 for a reply that is no
    /// envelope, or else the envelope's own status.
    int status = 0;
    std::string info;
};

/// Sent when it is made; then poll it once a frame, or await it in a routine. Exactly one callback
/// runs, inside the poll, unless it is aborted or destroyed first. A callback may do either.
class ZanServerDataExchange {
public:
    /// Empty when the envelope's data is no array.
    using OnSuccess = Engine::Callback<void(const Orvo::ZanJsonObject::List&)>;
    using OnFail = Engine::Callback<void(const ZanServerDataExchangeFailInfo&)>;
    using Form = std::optional<Engine::HttpFields>;

    /// `timeout` counts game time; 0 or less means none. Without `beta` the build decides.
    ZanServerDataExchange(const std::string& apiUrl, const std::string& json, OnSuccess onSuccess,
                          OnFail onFailed, std::optional<bool> beta, float timeout);
    ZanServerDataExchange(const std::string& baseUrl, const std::string& apiUrl,
                          const std::string& json, OnSuccess onSuccess, OnFail onFailed,
                          float timeout);
    /// A form also carries the host's account headers.
    ZanServerDataExchange(const std::string& apiUrl, const Form& formData, OnSuccess onSuccess,
                          OnFail onFailed, std::optional<bool> beta, float timeout);
    ZanServerDataExchange(const std::string& baseUrl, const std::string& apiUrl,
                          const Form& formData, OnSuccess onSuccess, OnFail onFailed,
                          float timeout);
    ~ZanServerDataExchange();

    bool IsWaiting();
    bool IsDone() { return !IsWaiting(); }
    void Abort();

    static std::string ServerBaseUrl();
    static std::string GetServerBaseUrl(bool beta);
    static int GetPlatformNumber();

private:
    /// Without a base address nothing is sent, and the first poll fails.
    void Send(const std::string& baseUrl, Engine::HttpRequest request);

    std::string url;
    std::unique_ptr<Engine::WebRequest> req;
    bool isOver = false;
    float timeout;
    OnSuccess onSuccess;
    OnFail onFail;
};

} // namespace Zandrel::Product
