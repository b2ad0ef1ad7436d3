/// Fetch one address: a server's, or a local file's, which is what one without a scheme names.
#pragma once

#include "engine/core/callback.h"
#include "engine/net/web_request.h"

namespace Engine {
class Component;
}

namespace Zandrel::Orvo {

using WebRequestPtr = std::shared_ptr<Engine::WebRequest>;
using WebCallback = Engine::Callback<void(const WebRequestPtr&)>;

/// A request with a time-out in game seconds, for a routine to wait on:
///
///     co_await BetterWWW(url, {this, &Poster::Show}, nullptr, 30);
///
/// It starts at once. One of the callbacks runs inside the poll that ends the wait.
class BetterWWW {
public:
    static constexpr float kDefaultTimeout = 10;

    /// A GET. For an address that a server supplied, pass `UrlSchemes::HttpOnly`.
    BetterWWW(const std::string& url, WebCallback onComplete, WebCallback onFailed = {},
              float timeout = kDefaultTimeout,
              Engine::UrlSchemes schemes = Engine::UrlSchemes::HttpAndFile);
    /// A POST of a form, or of raw bytes.
    BetterWWW(const std::string& url, const Engine::HttpFields& form, WebCallback onComplete,
              WebCallback onFailed = {}, float timeout = kDefaultTimeout);
    BetterWWW(const std::string& url, std::span<const std::uint8_t> postBytes,
              WebCallback onComplete, WebCallback onFailed = {}, float timeout = kDefaultTimeout);
    BetterWWW(const std::string& url, std::span<const std::uint8_t> postBytes,
              const Engine::HttpFields& postHeaders, WebCallback onComplete,
              WebCallback onFailed = {}, float timeout = kDefaultTimeout);

    /// To be asked once a frame: it counts the time down.
    bool keepWaiting();
    bool IsDone() { return !keepWaiting(); }

private:
    BetterWWW(Engine::HttpRequest request, WebCallback onComplete, WebCallback onFailed,
              float timeout);

    float timeout;
    bool failed = false;
    bool reported = false;
    WebRequestPtr www;
    WebCallback onComplete;
    WebCallback onFailed;
};

/// With a `form` these POST it; without one they GET.
class ResLoader {
public:
    using Form = std::optional<Engine::HttpFields>;

    /// Blocks until the request is done, or ends it with an error after `timeout`.
    static WebRequestPtr DownloadSync(const std::string& path, const Form& form = {},
                                      std::chrono::milliseconds timeout = std::chrono::seconds(30));

    /// Reports each frame, for as long as `comp` lives.
    static void Download(const Engine::Ref<Engine::Component>& comp, const std::string& path,
                         WebCallback onComplete, const Form& form = {},
                         Engine::Callback<void(float)> onProgress = {},
                         Engine::Action onFailed = {});
};

} // namespace Zandrel::Orvo
