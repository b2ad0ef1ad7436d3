/// All that the self-promotion knows of time, the host, the configuration and storage, and the
/// start-up step that provides it.
#pragma once

#include "engine/scene/component.h"
#include "framework/json/zan_json_object.h"
#include "framework/startup/app_initializer.h"
#include "framework/time/date_time.h"
#include "product/superapp/self_ad_data.h"

namespace Zandrel::Product::SuperApp {

class ISelfADWatchDog {
public:
    virtual ~ISelfADWatchDog() = default;
    /// Seconds that this run has been played.
    virtual float UpTime() const = 0;
    virtual Orvo::DateTime CurrentTime() const = 0;

    Engine::Event<bool> AppPause;
    Engine::Event<> AppQuit;
};

class ISelfADAppInfo {
public:
    virtual ~ISelfADAppInfo() = default;
    virtual std::string TargetAppKey() = 0;
    virtual std::string TargetAppNumID() = 0;
    virtual std::string SelfAppKey() = 0;
    virtual bool IsAppInstalled(const std::string& key) = 0;
    virtual bool IsAppUpToDate(const std::string& key, const SelfADServerList& entries) = 0;
    /// Too old to open one of its modules directly.
    virtual bool IsAppVersionTooOld(const std::string& key) = 0;
};

class ISelfADDataService {
public:
    using OnServerData = Engine::Callback<void(const SelfADServerList&)>;

    virtual ~ISelfADDataService() = default;
    virtual std::optional<SelfADConfig> LoadConfig(const std::string& appKey) = 0;
    virtual void SaveConfig(const std::string& appKey, const SelfADConfig& config) = 0;
    virtual SelfADData LoadData() = 0;
    virtual void SaveData(const SelfADData& data) = 0;
    /// `onComplete` is never called when the server cannot be reached.
    virtual void LoadServerData(const std::string& targetAppKey, OnServerData onComplete) = 0;
};

struct SelfADServiceProvider {
    static inline Engine::Ref<ISelfADWatchDog> WatchDog;
    static inline std::shared_ptr<ISelfADAppInfo> AppInfo;
    static inline std::shared_ptr<ISelfADDataService> DataService;
};

/// The values of "super_app_debug_selfad", which only a debug build heeds.
enum class SelfADDebugMode { SkipTimeTest = 1, SettableUpTime = 2 };
bool IsInDebugMode(SelfADDebugMode mode);

/// Counts play time, relays pause and quit, and stores the play time at every back press.
class SelfADWatchDog : public Engine::Component, public ISelfADWatchDog {
public:
    float UpTime() const override;
    Orvo::DateTime CurrentTime() const override { return Orvo::DateTime::Now(); }

    static inline float DebugUpTime = 0;

private:
    void OnFirstRun() override { StartRoutine(WatchBackKey()); }
    void OnFrame() override { uptime += Engine::Time::UnscaledDelta(); }
    void OnPause(bool isPaused) override { AppPause(isPaused); }
    void OnQuit() override { AppQuit(); }
    Engine::Routine WatchBackKey();

    double uptime = 0; // A float would drift by seconds over half an hour of frames.
};

/// An app whose version the host cannot tell counts both as up to date and as too old.
class SelfADAppInfo : public ISelfADAppInfo {
public:
    std::string TargetAppKey() override;
    std::string TargetAppNumID() override;
    std::string SelfAppKey() override;
    bool IsAppInstalled(const std::string& key) override;
    bool IsAppUpToDate(const std::string& key, const SelfADServerList& entries) override;
    bool IsAppVersionTooOld(const std::string& key) override;

private:
    std::string _targetApp;
    std::string _targetAppNumID;
};

class SelfADDataService : public Engine::Object, public ISelfADDataService {
public:
    static constexpr auto APP_SETTINGS_KEY = "super_app_self_ad";
    static constexpr auto KEY_CHAIN_PREFIX = "superapp_selfad_3d_";

    /// What follows the last dot.
    static std::string GetSimplifiedAppKey(const std::string& appKey);

    std::optional<SelfADConfig> LoadConfig(const std::string& appKey) override;
    void SaveConfig(const std::string& appKey, const SelfADConfig& config) override;
    SelfADData LoadData() override;
    void SaveData(const SelfADData& data) override;
    /// Drops any request that is still pending. A failure is retried after 1, 2 and 3 minutes.
    void LoadServerData(const std::string& appKey, OnServerData onComplete) override;

private:
    void Send();
    Engine::Routine Request();
    void Deliver(const Orvo::ZanJsonObject::List& list);
    void RetryLater();

    int serverDataRetryTimes = 0;
    OnServerData onServerDataComplete;
    std::string targetAppKey;
};

class SelfADInitializer : public Orvo::IAppInitializer {
public:
    static void Describe(Engine::TypeBuilder<SelfADInitializer>& type);

    void Initialize() override;
};

} // namespace Zandrel::Product::SuperApp
