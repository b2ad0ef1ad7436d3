/// The records of the self-promotion: what is stored, what the server sends, what a caller shows.
#pragma once

#include "engine/reflect/type.h"

namespace Zandrel::Product::SuperApp {

using OptionalText = std::optional<std::string>;

/// Open the target app, install it, or update it.
enum class SelfADType { Regular, Install, Update };

/// The values of a server entry's `type`.
struct SelfADServerDataType {
    static constexpr auto UPDATE = "1";
    static constexpr auto REGULAR = "2";
    static constexpr auto MODULE = "3";
    static constexpr auto INSTALL = "4";
};

/// The back-off state that one run leaves to the next.
struct SelfADData {
    static void Describe(Engine::TypeBuilder<SelfADData>& type);

    bool normalChannelDisabled = false; ///< No promotion of any kind for the rest of the run.
    bool installChannelDisabled = false;
    bool updateChannelDisabled = false;
    /// Further runs for which the channel stays off.
    std::uint8_t installChannelDisableTimes = 0;
    std::uint8_t updateChannelDisableTimes = 0;
    std::vector<float> averagePlayTimes; ///< Seconds of each earlier run, oldest first.
    /// Counted over all runs, and never reset.
    std::uint8_t installFailTimes = 0;
    std::uint8_t updateFailTimes = 0;
    std::uint8_t jumpFailTimes = 0;
    std::int16_t lastJumpModuleIndex = 0;
    int holidayIndex = -1; ///< The `ChineseHoliday` for which the history was last cleared.
};

struct SelfADConfigModule {
    static void Describe(Engine::TypeBuilder<SelfADConfigModule>& type);

    OptionalText name;
};

/// The modules that an app can open directly, which it leaves in the key chain for the others.
struct SelfADConfig {
    static void Describe(Engine::TypeBuilder<SelfADConfig>& type);

    std::vector<SelfADConfigModule> availableModules;
};

struct SelfADServerAudio {
    static void Describe(Engine::TypeBuilder<SelfADServerAudio>& type);

    OptionalText url, content, name;
};

struct SelfADServerData {
    static void Describe(Engine::TypeBuilder<SelfADServerData>& type);

    OptionalText logo;
    std::uint32_t starttime = 0; ///< Unix seconds.
    OptionalText type;
    std::uint32_t endtime = 0;
    OptionalText version, update_time, child_code, app_name;
    std::vector<std::optional<SelfADServerAudio>> audio;
};

using SelfADServerList = std::vector<SelfADServerData>;

struct SelfADOutputDataAudio {
    static void Describe(Engine::TypeBuilder<SelfADOutputDataAudio>& type);

    OptionalText content, url;
};

struct SelfADOutputData {
    static void Describe(Engine::TypeBuilder<SelfADOutputData>& type);
    static SelfADOutputData From(const SelfADServerData& entry);

    /// There is nothing to show. A null icon is not an empty one.
    bool IsDefault() const { return icon == "" && audio.empty(); }

    SelfADType adType = SelfADType::Regular;
    OptionalText icon = "";
    std::vector<SelfADOutputDataAudio> audio;
    OptionalText moduleName = "";
};

/// What one app tells another that it opens.
struct SelfADLaunchData {
    static void Describe(Engine::TypeBuilder<SelfADLaunchData>& type);

    OptionalText fromAppKey, subPackageName;
};

} // namespace Zandrel::Product::SuperApp
