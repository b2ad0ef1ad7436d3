/// Services whose answers are set by hand, to try the self-promotion without a host or a server.
#pragma once

#include "product/superapp/self_ad_services.h"

#include <map>

namespace Zandrel::Product::SuperApp {

// One set of flags answers for whatever app key is passed, so different answers for two apps need
// a change of the flags between the calls.
class MockSelfADAppInfo : public ISelfADAppInfo {
public:
    std::string TargetAppKey() override { return targetAppKey; }
    std::string TargetAppNumID() override { return targetAppNumID; }
    std::string SelfAppKey() override { return selfAppKey; }
    bool IsAppInstalled(const std::string&) override { return appInstalled; }
    bool IsAppUpToDate(const std::string&, const SelfADServerList&) override { return appUpToDate; }
    bool IsAppVersionTooOld(const std::string&) override { return isTooOld; }

    std::string selfAppKey, targetAppKey, targetAppNumID, TargetAppIcon;
    bool appInstalled = false;
    bool appUpToDate = false;
    bool isTooOld = false;
};

// Keeps everything in memory, so what is saved can be read back directly from `configs` and
// `data`. Configurations are filed under the full app key, not under its last segment.
class MockSelfADDataService : public ISelfADDataService {
public:
    // The check comes first because `at` throws for an unknown key. Modules without a name are
    // returned as they were saved.
    std::optional<SelfADConfig> LoadConfig(const std::string& appKey) override {
        return configs.contains(appKey) ? std::optional(configs.at(appKey)) : std::nullopt;
    }
    void SaveConfig(const std::string& appKey, const SelfADConfig& config) override {
        configs[appKey] = config;
    }
    SelfADData LoadData() override { return data; }
    void SaveData(const SelfADData& saved) override { data = saved; }
    // The callback runs before this method returns, so `serverData` has to be filled beforehand,
    // and a caller must be ready for an answer during its own call.
    void LoadServerData(const std::string&, OnServerData onComplete) override {
        onComplete(serverData);
    }

    std::map<std::string, SelfADConfig> configs;
    SelfADData data;
    SelfADServerList serverData;
};

// Time stands still until a test changes `upTime` or `currentTime`. `Pause` and `Quit` raise the
// same events that the host would cause.
class MockSelfADWatchDog : public Engine::Object, public ISelfADWatchDog {
public:
    float UpTime() const override { return upTime; }
    Orvo::DateTime CurrentTime() const override { return currentTime; }
    void Pause(bool paused) { AppPause(paused); }
    void Quit() { AppQuit(); }

    float upTime = 0;
    Orvo::DateTime currentTime;
};

} // namespace Zandrel::Product::SuperApp
