/// Shares a text, a picture and a link through the host. Callbacks run on the host's thread.
#pragma once

#include "engine/core/callback.h"
#include "engine/platform/java_bridge.h"
#include "engine/reflect/type.h"

namespace Zandrel::Product {

class Social {
public:
    enum class Platform {
        SINA = 1,
        QZONE = 6,
        FACEBOOK = 10,
        TWITTER = 11,
        WEIXIN = 22,
        WEIXIN_CIRCLE = 23,
        QQ = 24
    };

    static constexpr int SUCCESS = 200;

    using Message = std::map<std::string, std::string>;
    using ShareDelegate = Engine::Callback<void(Platform, int stCode, const std::string& errorMsg)>;
    using AuthDelegate = Engine::Callback<void(Platform, int stCode, const Message&)>;
    using ShareBoardDismissDelegate = Engine::Action;

    /// Without a callback, a failure shows in an alert.
    static void DirectShare(Platform platform, const std::string& text,
                            const std::string& imagePath, const std::string& title,
                            const std::string& targeturl, ShareDelegate callback = {});
    static void OpenShareWithImagePath(const std::optional<std::vector<Platform>>& platforms,
                                       const std::string& text, const std::string& imagePath,
                                       const std::string& title, const std::string& targeturl,
                                       ShareDelegate callback = {});

    /// Logging in needs a key of the share service, which no build has.
    static void Authorize(Platform platform, const AuthDelegate& callback);
    static void DeleteAuthorization(Platform platform, const AuthDelegate& callback);
    static bool IsAuthorized(Platform /*platform*/) { return false; }
    static void setDismissDelegate(const ShareBoardDismissDelegate& /*callback*/) {}

    static void AuthCallback(Platform platform, int stCode, const Message& message) {
        authDelegate(platform, stCode, message);
    }
    static void ShareCallback(Platform platform, int stCode, const std::string& errorMsg) {
        shareDelegate(platform, stCode, errorMsg);
    }
    static void ShareBoardCallback() { dismissDelegate(); }

    static Engine::JavaObject AndroidShareListener(ShareDelegate callback);
    static Engine::JavaObject AndroidAuthListener(AuthDelegate callback);
    static Engine::JavaObject AndroidDismissListener(ShareBoardDismissDelegate callback);

private:
    static void DefaultShareCallbak(Platform platform, int stCode, const std::string& errorMsg);
    static void Run(std::function<void()> step);

    static inline std::string appKey;
    static inline AuthDelegate authDelegate;
    static inline ShareDelegate shareDelegate;
    static inline ShareBoardDismissDelegate dismissDelegate;
};

void Describe(Engine::TypeBuilder<Social::Platform>& type);

} // namespace Zandrel::Product
