/// Decides when the multi-game build may recommend one other app of the maker, and backs off when
/// the child is not interested. Showing the promotion is the caller's business.
#pragma once

#include "framework/calendar/holiday_util.h"
#include "product/superapp/self_ad_data.h"

namespace Zandrel::Product::SuperApp {

/// Every operation does nothing while the promotion is not available.
class SelfAD : public Engine::Object {
public:
    static constexpr std::uint8_t MAX_FAIL_TIMES = 2;
    static constexpr auto PLAY_TIME_KEY = "SELF_AD_PLAY_TIME";

    /// Needs the services of `SelfADServiceProvider`.
    static void Init();
    static Engine::Ref<SelfAD> Ins() { return instance; }
    static bool IsAvailable();

    /// Stands for one run of the game.
    SelfAD();
    /// Opens the channels for this run; called once, right after `Init`.
    void CheckResetTimeData();

    /// The answer may be a record with nothing to show (`IsDefault`).
    std::optional<SelfADOutputData> ShowSelfAD();
    /// What came of an accepted promotion is judged when the game returns to the foreground.
    void AcceptAD(const std::vector<std::string>& pars = {});
    void RejectAD(const std::vector<std::string>& pars = {});
    void Cleanup();

    /// What the app that opened this one passed along.
    std::optional<SelfADLaunchData> GetLaunchData();
    /// Edit the list of this app's modules that other apps may promote.
    void AddModule(const std::string& name);
    void RemoveModule(const std::string& name);
    void RecordPlayTime();

private:
    /// Whether the promotion is available. If it was not at start-up, this catches up.
    bool Prepare();
    void BeginRun();
    void OpenChannels();
    void LoadData();
    void SaveData();
    SelfADConfig GetSelfConfig() const;
    void SaveSelfConfig(const SelfADConfig& config) const;

    bool IsRightTime() const;
    std::optional<SelfADType> ChooseKind() const;
    SelfADOutputData GetOutputData(SelfADType kind);
    const SelfADServerData* NextRegularEntry();
    const SelfADServerData* FirstOfType(const char* type) const;
    const SelfADServerData* GetProperDataFromModuleName(const OptionalText& name) const;

    bool TargetAppInstalled() const;
    bool TargetAppUpdateToDate() const;
    bool TargetAppVersionTooOld() const;

    void OnAppPause(bool paused);
    void CountFailure(std::uint8_t& failTimes, std::uint8_t& disableTimes, bool& isDisabled);
    void EndAD(bool accept);

    static inline Engine::Ref<SelfAD> instance;

    std::optional<SelfADData> _data;
    std::optional<SelfADOutputData> _session;
    std::optional<SelfADServerList> _serverData;
    bool _acceptPending = false;
};

class SelfADUtil {
public:
    /// The mean of the last two runs; 0 unless both were of a usual length.
    static float CalculateAveragePlayTime(const SelfADData& data);
    /// Five minutes to half an hour.
    static bool CheckPlayTimeCondition(float seconds);
    /// The highest update that is on offer now, or null.
    static const SelfADServerData* GetLatestVersionUpdateData(const SelfADServerList& entries);
    /// The digits without their dots, to compare with a version code; 0 when they are no number.
    static int VersionNumber(const OptionalText& version);
};

/// Forgets the play times when they say nothing about the next run.
class SelfADReset {
public:
    static constexpr std::size_t MAX_PLAY_TIME_COUNT = 8;
    static constexpr std::size_t PLAY_TIME_CHECK_NUM = 4;

    /// After steady play, and when a holiday or weekend begins or ends.
    static void Calculate(SelfADData& data);
    static void Reset(SelfADData& data, Orvo::ChineseHoliday holiday);
};

} // namespace Zandrel::Product::SuperApp
