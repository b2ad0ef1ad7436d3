/// Mirrors of the product layer's types, for code that is built without it. Names, order, types
/// and numbers must stay those of their twins, which are copied into them field by field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zandrel::Orvo::UniApi::DataConvert {

enum class SelfADUniDataType { Regular, Install, Update };

struct SelfADLaunchUniData {
    std::optional<std::string> fromAppKey, subPackageName;
};

struct SelfADOutputUniDataAudio {
    std::optional<std::string> content, url;
};

struct SelfADOutputUniData {
    /// There is nothing to show. A null icon is not an empty one.
    bool IsDefault() const { return icon == "" && audio.empty(); }

    SelfADUniDataType adType = SelfADUniDataType::Regular;
    std::optional<std::string> icon = "";
    std::vector<SelfADOutputUniDataAudio> audio;
    std::optional<std::string> moduleName = "";
};

struct SelfADUniData {
    bool normalChannelDisabled = false;
    bool installChannelDisabled = false;
    bool updateChannelDisabled = false;
    std::uint8_t installChannelDisableTimes = 0;
    std::uint8_t updateChannelDisableTimes = 0;
    std::vector<float> averagePlayTimes;
    std::uint8_t installFailTimes = 0;
    std::uint8_t updateFailTimes = 0;
    std::uint8_t jumpFailTimes = 0;
    std::int16_t lastJumpModuleIndex = 0;
    int holidayIndex = -1;
};

struct SelfADServerAudioUniData {
    std::optional<std::string> url, content, name;
};

struct SelfADServerUniData {
    std::optional<std::string> logo;
    std::uint32_t starttime = 0;
    std::optional<std::string> type;
    std::uint32_t endtime = 0;
    std::optional<std::string> version, update_time, child_code, app_name;
    std::vector<std::optional<SelfADServerAudioUniData>> audio;
};

enum class UniApiSocialPlatform { SINA = 1, WEIXIN = 22, WEIXIN_CIRCLE = 23, QQ = 24, QZONE = 6 };

enum class ParentCenterVerifyType {
    ParentVerify = 1,
    ParentCenterVerify,
    WifiVerify,
    KidVerify,
    WelcomeRe,
    WifiVerifyNoSound
};

} // namespace Zandrel::Orvo::UniApi::DataConvert
