/*
 * Chooses whether and what to promote in this run, and remembers how the child responded.
 * `BeginRun` loads the saved `_data` and `OpenChannels` settles which channels rest; `ShowSelfAD`
 * then tests the moment, picks a kind and keeps the result in `_session`. `AcceptAD` and
 * `RejectAD` act on that session, and an accepted one normally stays pending until `OnAppPause`
 * reports the return. `EndAD` closes the normal channel where due, saves `_data` and clears the
 * session.
 */
#include "product/superapp/self_ad.h"

#include "framework/config/orvo_conf_ext_zandrel_entry.h"
#include "framework/extensions/array_extension.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/settings/app_settings.h"
#include "framework/time/time_util.h"
#include "product/analytics/analytics.h"
#include "product/bridge/open_protocol.h"
#include "product/superapp/json_records.h"
#include "product/superapp/self_ad_services.h"

namespace Zandrel::Product::SuperApp {

using namespace Orvo;
using Services = SelfADServiceProvider;

namespace {

constexpr float kShortestPlay = 300;
constexpr float kLongestPlay = 1800;
constexpr float kSteadySpread = 180;
constexpr std::uint8_t kRunsToRest = 2;
constexpr auto kTrackEvent = "ZMT014";

std::string TargetKey() { return Services::AppInfo->TargetAppKey(); }

// Needs at least one play time, since the minimum of nothing is undefined. 400, 450, 500 and 560
// are steady, with a spread of 160; 400 and 600 together are not, as 200 exceeds 180.
bool IsSteady(std::span<const float> playTimes) {
    const auto [shortest, longest] = std::ranges::minmax(playTimes);
    return std::ranges::all_of(playTimes, SelfADUtil::CheckPlayTimeCondition) &&
           longest - shortest <= kSteadySpread;
}

/// Answers whether the channel rests in this run.
bool CountDown(std::uint8_t& runsLeft) {
    // Each run uses up one count. From 2, this run rests and leaves 1, the next rests and leaves
    // 0, and the third is open. A second call in the same run would therefore shorten the rest.
    if (runsLeft == 0) return false;
    --runsLeft;
    return true;
}

} // namespace

void SelfAD::Init() {
    if (!instance) instance = new SelfAD; // Never freed: it hears of the program's end.
}

// Evaluated afresh at each call and not remembered, so the answer can change during a run.
bool SelfAD::IsAvailable() {
    const bool isAvailable = !BasicEntryInternalExt::IsKindofInternational() &&
                             BasicEntryInternalExt::GetLanguage() == "zh" &&
                             SharedPreferences::GetWelcomReState() != "0" &&
                             OrvoConfExtZandrelEntry::IsSuperApp();
    if (!isAvailable) ULog::Info("不符合SelfAD的运算条件");
    return isAvailable;
}

SelfAD::SelfAD() {
    if (IsAvailable()) BeginRun();
}

void SelfAD::CheckResetTimeData() {
    if (!IsAvailable()) return;
    // `_data` also marks that the run has begun. Without this test `BeginRun` would subscribe to
    // the watchdog twice and add up play times twice over.
    if (!_data) BeginRun();
    OpenChannels();
}

bool SelfAD::Prepare() {
    if (!IsAvailable()) return false;
    // Reached when the promotion was not available at start-up: the run begins now, and its
    // channels are opened with it.
    if (!_data) CheckResetTimeData();
    return _data.has_value();
}

void SelfAD::BeginRun() {
    Services::WatchDog->AppPause.Add(this, &SelfAD::OnAppPause);
    Services::WatchDog->AppQuit.Add(this, &SelfAD::RecordPlayTime);
    LoadData();
    const int lastPlayTime = AppSettings::Current().GetInt(PLAY_TIME_KEY, 0);
    // 0 means that nothing was ever stored, and -1 that the time has already been taken into the
    // history.
    if (lastPlayTime < 1) return;
    _data->averagePlayTimes.push_back(static_cast<float>(lastPlayTime));
    // Saved before the key is set to -1: if the program ends in between, the time is counted again
    // and not lost.
    SaveData();
    AppSettings::Current().SetValue(PLAY_TIME_KEY, -1);
}

void SelfAD::OpenChannels() {
    // `EndAD` closes the normal channel for the current run only; the other two channels count
    // their rest in runs.
    _data->normalChannelDisabled = false;
    _data->installChannelDisabled = CountDown(_data->installChannelDisableTimes);
    _data->updateChannelDisabled = CountDown(_data->updateChannelDisableTimes);
    // Follows `BeginRun`, so the history already contains the previous run when it is judged.
    SelfADReset::Calculate(*_data);
    SaveData();
}

void SelfAD::LoadData() {
    _data = Services::DataService->LoadData();
    // The entries come through a callback. Until it runs `_serverData` is unset, and
    // `GetOutputData` answers with a record that has a kind but no entry behind it.
    const auto keep = [this](const SelfADServerList& entries) {
        ULog::Info("SelfADServerData Loaded:", entries.size());
        _serverData = entries;
    };
    Services::DataService->LoadServerData(TargetKey(), {this, keep});
}

void SelfAD::SaveData() {
    auto& history = _data->averagePlayTimes;
    // The newest times are at the back, where the average and the steadiness test look for them,
    // so the oldest go: of 9 entries the first is dropped.
    if (history.size() > SelfADReset::MAX_PLAY_TIME_COUNT) {
        history.erase(history.begin(), history.end() - SelfADReset::MAX_PLAY_TIME_COUNT);
    }
    Services::DataService->SaveData(*_data);
}

std::optional<SelfADOutputData> SelfAD::ShowSelfAD() {
    if (!Prepare()) return std::nullopt;
    // Drops a promotion that was never answered, so a refusal below returns nothing and not the
    // previous session.
    Cleanup();
    if (!IsRightTime()) {
        ULog::Info("apt doesn't match");
    } else if (_data->normalChannelDisabled) {
        ULog::Info("normal channel disabled");
    } else if (const auto kind = ChooseKind()) {
        _session = GetOutputData(*kind);
        ULog::Info("SelfAD ShowAD:\n", ZanJson::Serialize(*_session));
    }
    return _session;
}

/// The child has played for as long as usual, and so is about to stop anyway.
bool SelfAD::IsRightTime() const {
    if (IsInDebugMode(SelfADDebugMode::SkipTimeTest)) {
        ULog::Info("SelfAD Debug Mode ON, skip time testing.");
        return true;
    }
    // The average is 0 until the last two runs were both of a usual length, and 0 fails the test
    // below, so a new player sees no promotion. After runs of 400 and 600 seconds the average is
    // 500: at 450 it is too early, and from 500 up to 1800 the time is right.
    const float average = SelfADUtil::CalculateAveragePlayTime(*_data);
    const float uptime = Services::WatchDog->UpTime();
    ULog::Info("SelfAD Current PlayTime:", uptime);
    return SelfADUtil::CheckPlayTimeCondition(uptime) &&
           SelfADUtil::CheckPlayTimeCondition(average) && average <= uptime;
}

// A resting update channel falls back to `Regular`, because the installed app can still be opened.
// A resting install channel offers nothing, as there is no app to open.
std::optional<SelfADType> SelfAD::ChooseKind() const {
    if (!TargetAppInstalled()) {
        if (!_data->installChannelDisabled) return SelfADType::Install;
        ULog::Info("install channel disabled");
        return std::nullopt;
    }
    if (TargetAppUpdateToDate()) return SelfADType::Regular;
    if (!_data->updateChannelDisabled) return SelfADType::Update;
    ULog::Info("update channel disabled");
    return SelfADType::Regular;
}

SelfADOutputData SelfAD::GetOutputData(SelfADType kind) {
    // Points into `_serverData`, so it must not be kept beyond a new load.
    const SelfADServerData* entry = nullptr;
    if (_serverData) {
        switch (kind) {
        case SelfADType::Regular: entry = NextRegularEntry(); break;
        case SelfADType::Install: entry = FirstOfType(SelfADServerDataType::INSTALL); break;
        case SelfADType::Update: entry = SelfADUtil::GetLatestVersionUpdateData(*_serverData);
        }
    }
    SelfADOutputData output = entry ? SelfADOutputData::From(*entry) : SelfADOutputData();
    // Set after the record is built, so that even one without an entry carries its kind, which
    // `AcceptAD` and `EndAD` depend on.
    output.adType = kind;
    return output;
}

/// Each of the target's modules in turn, then the app as a whole.
const SelfADServerData* SelfAD::NextRegularEntry() {
    const auto config = Services::DataService->LoadConfig(TargetKey());
    // Without a usable module list there is no order to follow, so a general entry is drawn at
    // random.
    if (!config || config->availableModules.empty() || TargetAppVersionTooOld()) {
        std::vector<const SelfADServerData*> general;
        for (const SelfADServerData& entry : *_serverData) {
            if (entry.type == SelfADServerDataType::REGULAR) general.push_back(&entry);
        }
        return ArrayExtension::GetRandom(general);
    }

    const auto& modules = config->availableModules;
    // With three modules the stored index goes 0, 1, 2, 3 and back to 0: the first three show a
    // module, and 3, equal to the size, shows the general entry. The exchange has already stored 0
    // for that case. An index outside this range, such as 4 after the list has shrunk to three,
    // shows the first module and also starts over.
    const int index = std::exchange(_data->lastJumpModuleIndex, 0);
    ULog::Info("SelfAD GetOutputData Debug:", index, ZanJson::Serialize(modules));
    const bool isInList = index >= 0 && index < std::ssize(modules);
    if (isInList) _data->lastJumpModuleIndex = static_cast<std::int16_t>(index + 1);
    // Saved at once, so the next run continues the rotation. The turn is used up even if the
    // server has no entry for that module.
    SaveData();
    if (index == std::ssize(modules)) return FirstOfType(SelfADServerDataType::REGULAR);
    return GetProperDataFromModuleName(modules.at(isInList ? index : 0).name);
}

const SelfADServerData* SelfAD::FirstOfType(const char* type) const {
    for (const SelfADServerData& entry : *_serverData) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

const SelfADServerData* SelfAD::GetProperDataFromModuleName(const OptionalText& name) const {
    for (const SelfADServerData& entry : *_serverData) {
        if (entry.type == SelfADServerDataType::MODULE && entry.child_code == name) return &entry;
    }
    return nullptr;
}

bool SelfAD::TargetAppInstalled() const { return Services::AppInfo->IsAppInstalled(TargetKey()); }

bool SelfAD::TargetAppUpdateToDate() const {
    return Services::AppInfo->IsAppUpToDate(TargetKey(), _serverData.value_or(SelfADServerList()));
}

bool SelfAD::TargetAppVersionTooOld() const {
    return Services::AppInfo->IsAppVersionTooOld(TargetKey());
}

void SelfAD::AcceptAD(const std::vector<std::string>&) {
    if (!Prepare()) return;
    ULog::Info("SelfAD 接受推送0");
    if (!_session) return;
    // Set before the other app is opened, because `OnAppPause` ignores a return to the foreground
    // that has no accepted promotion behind it.
    _acceptPending = true;
    const std::string target = TargetKey();
    if (_session->adType != SelfADType::Regular) {
        Analytics::StartTrackMap(kTrackEvent, target, "跳转渠道");
        if (BasicEntry::IsAndroidPlatform()) {
            OpenProtocol::Invoke("apk/openOtherMarket", JsonRecord{{"appKey", target}});
        } else {
            ULog::Info("SelfAD 接受推送--跳转程序：", Services::AppInfo->TargetAppNumID());
        }
        return;
    }
    // The app may have been removed since the promotion was shown. Nothing will be opened then, so
    // the session ends here and does not wait for a return.
    if (!TargetAppInstalled()) return EndAD(true);
    ULog::Info("SelfAD 接受推送--跳转程序：", target);
    Analytics::StartTrackMap(kTrackEvent, target, "打开");
    // The opened app reads this through its own `GetLaunchData`, so both sides must agree on the
    // record.
    const SelfADLaunchData launch{Services::AppInfo->SelfAppKey(), _session->moduleName};
    OpenProtocol::Invoke("super_app/launchAppWithParams",
                         JsonRecord{{"appKey", target}, {"params", ZanJson::Serialize(launch)}});
}

void SelfAD::RejectAD(const std::vector<std::string>&) {
    if (!Prepare()) return;
    ULog::Info("SelfAD 取消推送0");
    if (!_session) return;
    ULog::Info("SelfAD 取消推送1");
    EndAD(false);
}

// Leaving stores the play time; coming back judges an accepted promotion. An install or update
// counts as failed if the target is still missing or outdated at that moment.
void SelfAD::OnAppPause(bool paused) {
    if (paused) return RecordPlayTime();
    if (!Prepare() || !_session || !_acceptPending) return;
    ULog::Info("SelfAD接受返回判断开始");
    if (_session->adType == SelfADType::Install && !TargetAppInstalled()) {
        ULog::Info("SelfAD安装失败");
        CountFailure(_data->installFailTimes, _data->installChannelDisableTimes,
                     _data->installChannelDisabled);
    } else if (_session->adType == SelfADType::Update && !TargetAppUpdateToDate()) {
        ULog::Info("SelfAD更新失败");
        CountFailure(_data->updateFailTimes, _data->updateChannelDisableTimes,
                     _data->updateChannelDisabled);
    }
    // Runs after a failure too, and must follow `CountFailure`, because `EndAD` is what saves the
    // new counts.
    EndAD(true);
}

void SelfAD::CountFailure(std::uint8_t& failTimes, std::uint8_t& disableTimes, bool& isDisabled) {
    // The first failure is only counted; the second closes the channel for the remainder of this
    // run and the next two. The count is not set back here, so a third failure after the rest
    // closes it again at once.
    if (++failTimes < MAX_FAIL_TIMES) return;
    disableTimes = kRunsToRest;
    isDisabled = true;
    ULog::Info("SelfAD停止推送2轮");
}

void SelfAD::EndAD(bool accept) {
    // The counter below moves only for a rejected `Regular` promotion. Its first rejection leaves
    // the channel open, while an acceptance or another kind closes it straight away.
    const bool isRegularRejected = _session->adType == SelfADType::Regular && !accept;
    // Only exactly the second rejection closes the channel; later ones do not.
    if (!isRegularRejected || ++_data->jumpFailTimes == MAX_FAIL_TIMES) {
        _data->normalChannelDisabled = true;
    }
    ULog::Info("SelfAD结束广告:normalChannel状态:", !_data->normalChannelDisabled);
    SaveData();
    Cleanup();
}

void SelfAD::Cleanup() {
    _session.reset();
    _acceptPending = false;
}

void SelfAD::RecordPlayTime() {
    if (!Prepare()) return;
    // Each call overwrites the last with the longer uptime: a pause at 200 seconds and an end at
    // 700 leave 700 for the next `BeginRun`.
    const int seconds = static_cast<int>(Services::WatchDog->UpTime());
    AppSettings::Current().SetValue(PLAY_TIME_KEY, seconds);
    ULog::Info("SelfAD 统计游玩时间：", seconds);
}

std::optional<SelfADLaunchData> SelfAD::GetLaunchData() {
    if (!Prepare()) return std::nullopt;
    return ParseRecord<SelfADLaunchData>(OpenProtocol::AskText("super_app/getLaunchAppParams"));
}

SelfADConfig SelfAD::GetSelfConfig() const {
    // Uses this app's own key, whereas `NextRegularEntry` loads the list under the target's key.
    return Services::DataService->LoadConfig(Services::AppInfo->SelfAppKey())
        .value_or(SelfADConfig());
}

void SelfAD::SaveSelfConfig(const SelfADConfig& config) const {
    Services::DataService->SaveConfig(Services::AppInfo->SelfAppKey(), config);
}

void SelfAD::AddModule(const std::string& name) {
    if (!Prepare()) return;
    SelfADConfig config = GetSelfConfig();
    auto& modules = config.availableModules;
    // Keeps names unique, which is why `RemoveModule` need erase only one match. The random place
    // matters because readers take the list in order.
    if (std::ranges::count(modules, OptionalText(name), &SelfADConfigModule::name) == 0) {
        const int place = Engine::Random::Range(0, static_cast<int>(modules.size()));
        modules.insert(modules.begin() + place, SelfADConfigModule{name});
    }
    SaveSelfConfig(config);
}

void SelfAD::RemoveModule(const std::string& name) {
    if (!Prepare()) return;
    SelfADConfig config = GetSelfConfig();
    auto& modules = config.availableModules;
    const auto found = std::ranges::find(modules, OptionalText(name), &SelfADConfigModule::name);
    if (found != modules.end()) modules.erase(found);
    SaveSelfConfig(config);
}

float SelfADUtil::CalculateAveragePlayTime(const SelfADData& data) {
    float average = 0;
    // Taking the last two needs two entries to exist. One unusual run spoils the pair: 400 and 600
    // give 500, but 400 and 200 give 0, as 200 is below 300.
    if (data.averagePlayTimes.size() >= 2) {
        const auto recent = std::span(data.averagePlayTimes).last<2>();
        ULog::Info("SelfAD Most Recent Play Time:", recent[0], recent[1]);
        if (std::ranges::all_of(recent, CheckPlayTimeCondition)) {
            average = (recent[0] + recent[1]) / 2;
        }
    }
    ULog::Info("SelfAD APT:", average);
    return average;
}

bool SelfADUtil::CheckPlayTimeCondition(float seconds) {
    return seconds >= kShortestPlay && seconds <= kLongestPlay;
}

const SelfADServerData* SelfADUtil::GetLatestVersionUpdateData(const SelfADServerList& entries) {
    const std::uint32_t now = TimeUtil::ToTimeStamp(Services::WatchDog->CurrentTime());
    const SelfADServerData* latest = nullptr;
    // Starting at 0 rules out versions that are not a number, since those count as 0. On a tie the
    // earlier entry stays, and both ends of the time window are included.
    int highest = 0;
    for (const SelfADServerData& entry : entries) {
        if (entry.type != SelfADServerDataType::UPDATE) continue;
        if (now < entry.starttime || now > entry.endtime) {
            ULog::Info("更新数据时间不吻合，更新版本：", entry.version, "，开始时间：",
                       entry.starttime, "，当前时间：", now, "，结束时间：", entry.endtime);
        } else if (const int number = VersionNumber(entry.version); number > highest) {
            highest = number;
            latest = &entry;
        }
    }
    return latest;
}

// "10.2.3" becomes "1023" and then 1023.
int SelfADUtil::VersionNumber(const OptionalText& version) {
    std::string digits = version.value_or("");
    std::erase(digits, '.');
    return Text::TryParseInt(digits).value_or(0);
}

void SelfADReset::Calculate(SelfADData& data) {
    if (data.averagePlayTimes.size() >= PLAY_TIME_CHECK_NUM) {
        const bool isSteady = IsSteady(std::span(data.averagePlayTimes).last(PLAY_TIME_CHECK_NUM));
        ULog::Info("SelfAD 4次游玩时间小于3min：", isSteady);
        // Returns before the holiday test. `holidayIndex` stays as it was, so a holiday that has
        // just begun or ended is still noticed in the next run.
        if (isSteady) return data.averagePlayTimes.clear();
    }
    const ChineseHoliday holiday = HolidayUtil::GetHoliday(Services::WatchDog->CurrentTime());
    const bool isHoliday = holiday != ChineseHoliday::无;
    // Relies on `无` having a value of 0 or less and the holidays having values above 0.
    const bool wasHoliday = data.holidayIndex > 0;
    if (isHoliday) {
        ULog::Info(wasHoliday ? "SelfAD 继续节日:" : "SelfAD 进入节日:", Engine::EnumName(holiday));
    } else if (wasHoliday) {
        ULog::Info("SelfAD 离开节日:", data.holidayIndex);
    } else {
        ULog::Info("SelfAD 非节日");
    }
    // Only entering or leaving counts. Passing directly from one holiday to another keeps the play
    // times and the index of the first.
    if (isHoliday != wasHoliday) Reset(data, holiday);
}

void SelfADReset::Reset(SelfADData& data, ChineseHoliday holiday) {
    data.holidayIndex = static_cast<int>(holiday);
    data.averagePlayTimes.clear();
    ULog::Info("SelfAD 节日清空AT:", Engine::EnumName(holiday));
}

} // namespace Zandrel::Product::SuperApp
