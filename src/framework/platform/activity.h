/// The few Android services that the game needs directly: its activity, and the meta-data of its
/// manifest. Both handles are taken on first use and kept.
#pragma once

#include "engine/platform/java_bridge.h"

namespace Zandrel::Orvo::Internal {

struct PackageManager {
    static constexpr int PERMISSION_GRANTED = 0;
    static constexpr int PERMISSION_DENIED = -1;
};

class Activity {
public:
    /// Null in the editor and without a host.
    static Engine::JavaObject CurrentActivity();

    /// The action runs later, on Android's UI thread.
    static void RunOnUiThread(std::function<void()> action);

    /// Before Android 6 everything counts as granted.
    static int CheckSelfPermission(const std::string& permission);
    static void RequestPermission(const std::string& permission, int requestCode);
    /// Asks only for those that are not granted yet.
    static void RequestPermissions(std::vector<std::string> permissions, int requestCode);

    static void BackPressed();
    /// A failure is logged, not thrown.
    static void StartActivity(const std::string& action);
    static void StartActivityForResult(const std::string& action, int requestCode);
};

/// The default stands for a missing key. A failed read is logged and answers the empty value.
class ApplicationMetaData {
public:
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool GetBoolean(const std::string& key, bool defaultValue = false);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
};

} // namespace Zandrel::Orvo::Internal
