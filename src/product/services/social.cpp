#include "product/services/social.h"

#include "engine/core/log.h"
#include "framework/platform/activity.h"
#include "framework/platform/basic_entry.h"
#include "framework/text/string_extension.h"
#include "product/bridge/plugins.h"

namespace Zandrel::Product {

using Engine::JavaArgs;
using Engine::JavaListener;
using Engine::JavaObject;
using Orvo::BasicEntry;
namespace Log = Engine::Log;

void Describe(Engine::TypeBuilder<Social::Platform>& type) {
    using enum Social::Platform;
    type.Enumerator("SINA", SINA).Enumerator("QZONE", QZONE).Enumerator("FACEBOOK", FACEBOOK);
    type.Enumerator("TWITTER", TWITTER).Enumerator("WEIXIN", WEIXIN);
    type.Enumerator("WEIXIN_CIRCLE", WEIXIN_CIRCLE).Enumerator("QQ", QQ);
}

void Social::Run(std::function<void()> step) {
    try {
        Orvo::Internal::Activity::RunOnUiThread(std::move(step));
    } catch (const Engine::JavaError& error) {
        Log::Error(error.what());
    }
}

void Social::DirectShare(Platform platform, const std::string& text, const std::string& imagePath,
                         const std::string& title, const std::string& targeturl,
                         ShareDelegate callback) {
    Log::Info(
        fmt::format("platform = {0}, text = {1}, imagePath = {2}, title = {3}, targeturl = {4}",
                    Engine::EnumName(platform), text, imagePath, title, targeturl));
    if (!BasicEntry::IsAndroidPlatform()) return;
    if (!callback) callback = DefaultShareCallbak;
    Run([=] {
        QuibAndroid::DirectShare(text, imagePath, title, targeturl, static_cast<int>(platform),
                                 AndroidShareListener(callback));
    });
}

void Social::OpenShareWithImagePath(const std::optional<std::vector<Platform>>& platforms,
                                    const std::string& text, const std::string& imagePath,
                                    const std::string& title, const std::string& targeturl,
                                    ShareDelegate callback) {
    if (!callback) callback = DefaultShareCallbak;
    if (!platforms || BasicEntry::IsEditor()) return Log::Error("平台不能为空");
    if (!BasicEntry::IsAndroidPlatform()) return;
    std::vector<int> codes;
    for (const Platform platform : *platforms) codes.push_back(static_cast<int>(platform));
    Run([=] {
        QuibAndroid::OpenShareWithImagePath(codes, text, imagePath, title, targeturl,
                                            AndroidShareListener(callback));
    });
}

void Social::Authorize(Platform platform, const AuthDelegate& callback) {
    if (BasicEntry::IsAndroidPlatform()) DeleteAuthorization(platform, callback);
}

void Social::DeleteAuthorization(Platform, const AuthDelegate&) {
    if (appKey.empty()) Log::Error("请设置appkey");
}

void Social::DefaultShareCallbak(Platform platform, int stCode, const std::string& errorMsg) {
    Log::Info(fmt::format("DefaultShareCallbak platform={0} stCode={1} errorMsg={2}",
                          Engine::EnumName(platform), stCode, errorMsg));
    if (stCode == SUCCESS) return Log::Info("分享成功");
    AlertView::ShowAlert("", errorMsg, "确定", "", nullptr);
}

JavaObject Social::AndroidShareListener(ShareDelegate callback) {
    const auto onShare = [callback](const JavaArgs& args) {
        callback(Platform(args.at(0).As<int>()), args.at(1).As<int>(),
                 args.at(2).As<std::string>());
    };
    return JavaListener::Create("com.zandrel.listeners.ShareListener", {{"onShare", onShare}});
}

JavaObject Social::AndroidAuthListener(AuthDelegate callback) {
    const auto onAuth = [callback](const JavaArgs& args) {
        const int stCode = args.at(1).As<int>();
        Log::Info(fmt::format("xxxxxx stCode={}", stCode));
        const auto keys = StringExtension::Split(args.at(2).As<std::string>(), ',');
        const auto values = StringExtension::Split(args.at(3).As<std::string>(), ',');
        Message message;
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
            message[keys[i]] = values[i];
        Log::Info(fmt::format("xxxxxx length={}", values.size()));
        callback(Platform(args.at(0).As<int>()), stCode, message);
    };
    return JavaListener::Create("com.zandrel.listeners.AuthListener", {{"onAuth", onAuth}});
}

JavaObject Social::AndroidDismissListener(ShareBoardDismissDelegate callback) {
    return JavaListener::Create("com.zandrel.listeners.ShareBoardDismissListener",
                                {{"onDismiss", [callback](const JavaArgs&) { callback(); }}});
}

} // namespace Zandrel::Product
