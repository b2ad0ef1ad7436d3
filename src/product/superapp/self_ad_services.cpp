/*
 * Supplies the self-promotion with play time, facts about the installed apps, stored state and the
 * server's list. `SelfADInitializer` creates the three services, publishes them in
 * `SelfADServiceProvider` and then starts `SelfAD`. The state of this app goes to the app
 * settings, while module lists go to the key chain under a shortened app key. A server request
 * runs as a coroutine, and its retries run on a timer; both are registered under the data service
 * itself, so a new load can cancel them.
 */
#include "product/superapp/self_ad_services.h"

#include "framework/config/orvo_cfg.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/routines/easy_coroutine.h"
#include "framework/routines/timer_system.h"
#include "framework/settings/app_settings.h"
#include "product/backkey/escape_modules.h"
#include "product/bridge/native_entry.h"
#include "product/bridge/open_protocol.h"
#include "product/services/server_data_exchange.h"
#include "product/superapp/json_records.h"
#include "product/superapp/self_ad.h"

namespace Zandrel::Product::SuperApp {

using namespace Engine;
using namespace Orvo;

namespace {

constexpr float kRequestTimeout = 10;
constexpr int kMaxRetries = 3;
constexpr float kRetryStep = 60;

std::string Setting(const std::string& key) { return OrvoCfg::App().GetString(key).value_or(""); }

std::string PlatformSetting(const std::string& prefix) {
    return Setting(prefix + (BasicEntry::IsIOSPlatform() ? "ios" : "and"));
}

// No answer and a code of 0 or less both mean that the version is unknown. `IsAppUpToDate` and
// `IsAppVersionTooOld` each turn that into true.
std::optional<int> InstalledVersionCode(const std::string& key) {
    const ZanJsonObject data =
        OpenProtocol::InvokeDirectly("apk/getApkVersionCode", JsonRecord{{"appKey", key}});
    const int code = data ? data.To<int>() : 0;
    return code > 0 ? std::optional(code) : std::nullopt;
}

std::string KeyChainName(const std::string& appKey) {
    return SelfADDataService::KEY_CHAIN_PREFIX + SelfADDataService::GetSimplifiedAppKey(appKey);
}

} // namespace

bool IsInDebugMode(SelfADDebugMode mode) {
    return BasicEntry::IsDebugBuild() &&
           OrvoCfg::App().GetInt("super_app_debug_selfad") == static_cast<int>(mode);
}

float SelfADWatchDog::UpTime() const {
    return IsInDebugMode(SelfADDebugMode::SettableUpTime) ? DebugUpTime
                                                          : static_cast<float>(uptime);
}

// The escape controller may not exist yet when this component first runs, so the routine checks
// once a frame until it does and then registers.
Routine SelfADWatchDog::WatchBackKey() {
    while (!QuibAndroidEscapeController::CurrentInstance()) co_await NextFrame();
    QuibAndroidEscapeController::CurrentInstance()->AddExtraEscape(
        this, {SelfAD::Ins(), &SelfAD::RecordPlayTime});
}

// A non-empty value is kept for the rest of the run. An empty one is not, so the setting is read
// again at the next call.
std::string SelfADAppInfo::TargetAppKey() {
    if (_targetApp.empty()) _targetApp = PlatformSetting("super_app_selfad_target_");
    return _targetApp;
}

std::string SelfADAppInfo::TargetAppNumID() {
    if (_targetAppNumID.empty()) _targetAppNumID = Setting("super_app_selfad_target_numid");
    return _targetAppNumID;
}

std::string SelfADAppInfo::SelfAppKey() { return BasicEntry::Identifier(); }

bool SelfADAppInfo::IsAppInstalled(const std::string& key) {
    if (key.empty()) return false;
    const bool isInstalled = NativeEntry::IsAppInstalled(key);
    ULog::Info(key, "安装情况", isInstalled);
    return isInstalled;
}

// True also covers the cases with nothing to compare: no key, no entries or an unknown version.
bool SelfADAppInfo::IsAppUpToDate(const std::string& key, const SelfADServerList& entries) {
    if (key.empty() || entries.empty()) return true;
    const auto code = InstalledVersionCode(key);
    if (!code) return true;
    const SelfADServerData* latest = SelfADUtil::GetLatestVersionUpdateData(entries);
    // Without an update entry the target is 0, and since a known code is at least 1, the app
    // counts as up to date. With a target of 130, code 120 gives false and code 130 gives true.
    const int target = latest ? SelfADUtil::VersionNumber(latest->version) : 0;
    const bool isUpToDate = *code >= target;
    ULog::Info("判断版本更新， 当前版本:", *code, ", 目标版本:", target, ", 匹配情况:", isUpToDate);
    return isUpToDate;
}

bool SelfADAppInfo::IsAppVersionTooOld(const std::string& key) {
    const auto code = InstalledVersionCode(key);
    // This test precedes the one for the minimum, so an unknown version is too old even where no
    // minimum is configured.
    if (!code) return true;
    const std::string version = PlatformSetting("super_app_selfad_min_version_");
    if (version.empty()) {
        ULog::Info("判断最小版本，开发者未填最小版本默认返回false");
        return false;
    }
    const int minimum = SelfADUtil::VersionNumber(version);
    const bool isTooOld = *code < minimum;
    ULog::Info("判断最小版本，当前:", *code, ", 最小:", minimum, ", 匹配情况:", isTooOld);
    return isTooOld;
}

std::string SelfADDataService::GetSimplifiedAppKey(const std::string& appKey) {
    // "com.example.demo" gives "demo". Without a dot `rfind` returns `npos`, which wraps to 0 when
    // 1 is added, so the whole key is returned.
    return appKey.substr(appKey.rfind('.') + 1);
}

// Modules without a name are removed, so callers can rely on `name` being set. If none remain, the
// result is still a configuration, with an empty list, and not `nullopt`.
std::optional<SelfADConfig> SelfADDataService::LoadConfig(const std::string& appKey) {
    auto config = ParseRecord<SelfADConfig>(KeyChainPrefs::GetKeyChain(KeyChainName(appKey)));
    if (config) {
        std::erase_if(config->availableModules, [](const auto& module) { return !module.name; });
    }
    return config;
}

void SelfADDataService::SaveConfig(const std::string& appKey, const SelfADConfig& config) {
    KeyChainPrefs::SetKeyChain(KeyChainName(appKey), ZanJson::Serialize(config));
}

SelfADData SelfADDataService::LoadData() {
    const std::string json = AppSettings::Current().GetString(APP_SETTINGS_KEY).value_or("");
    if (!json.empty()) ULog::Info("SelfAD Load Data:\n", json);
    // On a first run, or when the text yields no record, the caller gets the defaults: no channel
    // disabled and a `holidayIndex` of -1.
    return ParseRecord<SelfADData>(json).value_or(SelfADData());
}

void SelfADDataService::SaveData(const SelfADData& data) {
    const std::string json = ZanJson::Serialize(data);
    ULog::Info("SelfAD Save Data:\n", json);
    AppSettings::Current().SetValue(APP_SETTINGS_KEY, json);
}

void SelfADDataService::LoadServerData(const std::string& appKey, OnServerData onComplete) {
    serverDataRetryTimes = 0;
    onServerDataComplete = std::move(onComplete);
    targetAppKey = appKey;
    // Both have to stop before `Send`: a running request could still hand the old answer to the
    // new callback, and a waiting timer would start a second request.
    EasyCoroutine::Ins()->StopCoroutine(this);
    TimerSystem::RemoveTimer(this);
    Send();
}

void SelfADDataService::Send() { EasyCoroutine::Ins()->StartCoroutine(this, Request()); }

// The body is built anew at each attempt from `targetAppKey`, which therefore has to stay set
// until `Deliver`.
Routine SelfADDataService::Request() {
    const JsonRecord body{{"app_key", targetAppKey},
                          {"platform", BasicEntry::IsIOSPlatform() ? 1 : 2}};
    ZanServerDataExchange exchange(
        "v4/version_notifi", ZanJson::Serialize(body), {this, &SelfADDataService::Deliver},
        {this, [this](const auto&) { RetryLater(); }}, std::nullopt, kRequestTimeout);
    co_await exchange;
}

void SelfADDataService::Deliver(const ZanJsonObject::List& list) {
    targetAppKey.clear();
    // The callback is moved out of the member before it is called. It may thus call
    // `LoadServerData` itself without the new callback being wiped afterwards.
    std::exchange(onServerDataComplete, nullptr)(RecordsOf<SelfADServerData>(list));
}

// The counter is raised before it is multiplied, so the waits are 60, 120 and 180 seconds. The
// fourth failure finds the counter at 3 and ends the attempts; the callback stays stored,
// uncalled, until the next load replaces it.
void SelfADDataService::RetryLater() {
    if (serverDataRetryTimes >= kMaxRetries) return;
    const float delay = kRetryStep * static_cast<float>(++serverDataRetryTimes);
    TimerSystem::Timeout(this, delay, {this, &SelfADDataService::Send});
}

void SelfADInitializer::Describe(TypeBuilder<SelfADInitializer>& type) {
    type.Base<IAppInitializer>();
}

// The order matters: the services are in place before `SelfAD` starts, and `Init` precedes the
// first use of `Ins()`.
void SelfADInitializer::Initialize() {
    const auto object = SceneObject::Create("[SuperAppSelfAD]");
    SelfADServiceProvider::WatchDog = object->AddComponent<SelfADWatchDog>();
    object->MakePersistent();
    SelfADServiceProvider::AppInfo = std::make_shared<SelfADAppInfo>();
    SelfADServiceProvider::DataService = std::make_shared<SelfADDataService>();
    SelfAD::Init();
    SelfAD::Ins()->CheckResetTimeData();
}

} // namespace Zandrel::Product::SuperApp
