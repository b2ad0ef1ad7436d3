/*
 * Answers on/off questions and gives server addresses from the application's configuration, which
 * is looked up on each call. The switches join those keys with the release channel and, on
 * Android, with states held in SharedPreferences. The MV switch falls back on the YouTube switch
 * in one case, so a change to the latter can alter both.
 */
#include "product/startup/product_config.h"

#include "engine/core/log.h"
#include "framework/config/orvo_cfg.h"
#include "framework/platform/basic_entry.h"
#include "product/bridge/open_protocol.h"

namespace Zandrel::Product {

using namespace Orvo;
using Internal::QuibChannel;
using Internal::QuibChannelHelper;

namespace {

bool IsOn(const std::string& key) { return OrvoCfg::App().GetBool(key); }

// Beta servers have keys of their own: "app_api_url" with beta set reads "app_api_url_beta". A
// missing beta key gives an empty address and does not fall back to the normal one.
std::string Address(const std::string& key, bool beta) {
    return OrvoCfg::App().GetString(beta ? key + "_beta" : key).value_or("");
}

} // namespace

bool OrvoCfgZanProductExt::ParentCenterEnabled() { return IsOn("enable_parent_center"); }
bool OrvoCfgZanProductExt::YoutubeButtonEnabled() { return IsOn("enable_youtube_button"); }
bool OrvoCfgZanProductExt::TovboxEnabled() { return IsOn("enable_tov_box"); }
bool OrvoCfgZanProductExt::LearningSystemEnabled() { return IsOn("enable_learning_system"); }
bool OrvoCfgZanProductExt::WelcomeRecommendEnabled() { return IsOn("enable_welcome_recommend"); }
bool OrvoCfgZanProductExt::ForceDisableOpeningAd() { return IsOn("force_disable_opening_ad"); }

std::string ServerAddresses::VideoList(bool beta) { return Address("video_list_url", beta); }
std::string ServerAddresses::AppApi(bool beta) { return Address("app_api_url", beta); }
std::string ServerAddresses::Account(bool beta) { return Address("account_server_url", beta); }

ZanProductSwitches::ZanProductSwitches() {
    Engine::Log::Info(
        fmt::format("ZanProductSwitch:\n\tMVButtonEnabled: {}\n\tYoutubeEntryEnabled: {}",
                    Engine::Value(MVButtonEnabled()).ToString(),
                    Engine::Value(YoutubeEntryEnabled()).ToString()));
}

bool ZanProductSwitches::MVButtonEnabled() const {
    const QuibChannel channel = BasicEntryInternalExt::Channel();
    const bool isAndroid = BasicEntry::IsAndroidPlatform();
    // On Android two channels are ruled out, and the stored state must be exactly "1"; other text
    // turns the button off.
    if (isAndroid && (channel == QuibChannel::A029 || channel == QuibChannel::A005 ||
                      SharedPreferences::GetMVState() != "1")) {
        return false;
    }
    if (!IsOn("enable_mv_button") || QuibChannelHelper::IsPurePackeageChannel(channel))
        return false;
    // Reached with the key on and no pure package channel. Off Android that is enough; on Android
    // a Chinese international build must also pass YoutubeEntryEnabled.
    return !isAndroid || !BasicEntryInternalExt::IsChineseInternational() || YoutubeEntryEnabled();
}

bool ZanProductSwitches::YoutubeEntryEnabled() const {
    // The stored state can only veto: with "1" the key, an international channel and a channel
    // that is not a pure package are still required.
    if (BasicEntry::IsAndroidPlatform() && SharedPreferences::GetYoutubeState() != "1")
        return false;
    return OrvoCfgZanProductExt::YoutubeButtonEnabled() &&
           BasicEntryInternalExt::IsChannelInternational() &&
           !QuibChannelHelper::IsPurePackeageChannel(BasicEntryInternalExt::Channel());
}

} // namespace Zandrel::Product
