/// Facts about the device and the build, in one place, so that features ask neither the engine nor
/// Android themselves.
#pragma once

#include "engine/platform/application.h"
#include "framework/objects/singletons.h"
#include "framework/platform/quib_channel.h"

namespace Zandrel::Orvo {

/// It has no state, so `BasicEntry::IsPortrait()` and `BasicEntry::Ins().IsPortrait()` are the
/// same.
class BasicEntry : public LazyEasyAccess<BasicEntry> {
public:
    static bool IsEditor();
    static bool IsAndroidPlatform();
    static bool IsIOSPlatform();
    static bool IsDebugBuild();
    static bool IsPortrait();
    /// Whether the screen's long side is less than one and a half times its short one.
    static bool IsPadSize();
    static std::string Identifier();
    static Engine::Reachability InternetReachability();
};

/// Facts that only an editor could give; a player answers constants.
class BasicEntryEditor : public LazyEasyAccess<BasicEntryEditor> {
public:
    using Path = std::optional<std::string>;

    static bool IsOrientationPortrait() { return false; }
    static bool IsInBatchMode() { return false; }
    static Path ProjectRoot() { return {}; }
    static Path AssetDatabaseRelativePath(std::string_view /*absPath*/) { return {}; }
    static Path OrvoRootDir() { return {}; }
    static Path OrvoSecretDir() { return {}; }
};

/// Whatever reads the channel throws `ArgumentError` when the manifest names no valid one.
class BasicEntryInternalExt {
public:
    static std::optional<std::string> CodeName();
    static Internal::QuibChannel Channel();
    static std::string ChannelString();
    static std::string GetLanguage();

    static bool IsChannelInternational();
    /// A Chinese store's build, running in another language than "zh".
    static bool IsChineseInternational();
    static bool IsKindofInternational();
    static bool IsSimplifiedChineseOnly();
    static bool IsLanguageKindofChinese();
    static bool IsArabicApp();
    static float IOSSystemVersion() { return 9; }
};

class DisableEngineAnalytics {
public:
    /// Runs when the application loads. Our engine gathers no statistics, so there is no switch to
    /// turn; the line tells a reader of the log that nothing is gathered.
    static void Boot();
};

} // namespace Zandrel::Orvo
