#include "framework/web/web_loaders.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "framework/text/string_extension.h"

#include <thread>

namespace Zandrel::Orvo {
namespace {

using Engine::HttpFields;
using Engine::HttpRequest;

WebRequestPtr Start(HttpRequest request) {
    request.url = StringExtension::ToWWWUrl(request.url);
    return std::make_shared<Engine::WebRequest>(std::move(request));
}

WebRequestPtr Start(const std::string& path, const ResLoader::Form& form) {
    if (form) return Start(HttpRequest::PostForm(path, *form));
    return Start({.url = path, .schemes = Engine::UrlSchemes::HttpAndFile});
}

HttpRequest WithHeaders(HttpRequest request, const HttpFields& headers) {
    for (const auto& [name, value] : headers) request.SetHeader(name, value);
    return request;
}

Engine::Routine Watch(WebRequestPtr request, WebCallback onComplete,
                      Engine::Callback<void(float)> onProgress, Engine::Action onFailed) {
    while (!request->IsDone()) {
        onProgress(request->Progress());
        co_await Engine::NextFrame();
    }
    if (request->Error().value_or("").empty()) {
        onComplete(request);
    } else {
        onFailed();
    }
}

} // namespace

BetterWWW::BetterWWW(HttpRequest request, WebCallback onComplete, WebCallback onFailed,
                     float timeout)
    : timeout(timeout), www(Start(std::move(request))), onComplete(std::move(onComplete)),
      onFailed(std::move(onFailed)) {}

BetterWWW::BetterWWW(const std::string& url, WebCallback onComplete, WebCallback onFailed,
                     float timeout, Engine::UrlSchemes schemes)
    : BetterWWW(HttpRequest{.url = url, .schemes = schemes}, std::move(onComplete),
                std::move(onFailed), timeout) {}

BetterWWW::BetterWWW(const std::string& url, const HttpFields& form, WebCallback onComplete,
                     WebCallback onFailed, float timeout)
    : BetterWWW(HttpRequest::PostForm(url, form), std::move(onComplete), std::move(onFailed),
                timeout) {}

BetterWWW::BetterWWW(const std::string& url, std::span<const std::uint8_t> postBytes,
                     WebCallback onComplete, WebCallback onFailed, float timeout)
    : BetterWWW(url, postBytes, HttpFields(), std::move(onComplete), std::move(onFailed), timeout) {
}

BetterWWW::BetterWWW(const std::string& url, std::span<const std::uint8_t> postBytes,
                     const HttpFields& postHeaders, WebCallback onComplete, WebCallback onFailed,
                     float timeout)
    : BetterWWW(WithHeaders(HttpRequest::Post(url, postBytes), postHeaders), std::move(onComplete),
                std::move(onFailed), timeout) {}

bool BetterWWW::keepWaiting() {
    if (reported) return false;
    if (!failed && !www->IsDone()) {
        timeout -= Engine::Time::Delta();
        failed = timeout <= 0;
        return true;
    }

    reported = true;
    const std::optional<std::string> error = www->Error();
    if (!failed && !error) {
        onComplete(www);
    } else {
        Engine::Log::Info(failed ? "加载超时:" + www->Url() : www->Url() + "\n" + *error);
        onFailed(www);
        www->Dispose();
    }
    return false;
}

WebRequestPtr ResLoader::DownloadSync(const std::string& path, const Form& form,
                                      std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    WebRequestPtr request = Start(path, form);
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    request->Abort({Engine::HttpFailure::TimedOut, "Request timed out"});
    return request;
}

void ResLoader::Download(const Engine::Ref<Engine::Component>& comp, const std::string& path,
                         WebCallback onComplete, const Form& form,
                         Engine::Callback<void(float)> onProgress, Engine::Action onFailed) {
    comp->StartRoutine(Watch(Start(path, form), std::move(onComplete), std::move(onProgress),
                             std::move(onFailed)));
}

} // namespace Zandrel::Orvo
