/// The numbers and texts that the game and the host agree on.
#pragma once

namespace Zandrel::Product {

/// The advert slots.
enum class ADType {
    // The values count up from 1, so WELFARE is 12 and HomeRe 13. NativeEntry passes them to the
    // host: a slot inserted in the middle would shift all the later ones up to HomeRe.
    STARTUP = 1,
    SHUTDOWN,
    INFIX,
    WELCOME_RE,
    GAME_RE,
    PUSH,
    BOX,
    INTRODUCTION,
    UNLOCK,
    REST,
    WELCOME,
    WELFARE,
    HomeRe,
    // The numbering jumps here: 14, 15, 17 and 18 belong to no slot, so a loop over the range
    // would meet values without a name.
    MV = 16,
    STARTUPRE = 19,
};

// Runs from 0 for NONE to 6 for BOTTOM_RIGHT; the order sets the numbers.
enum class ADPosition {
    NONE,
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT
};

/// The kinds of parental gate.
enum class VerifyType {
    // Starts at 1, so a zero-initialised value is none of these kinds.
    ParentVerify = 1,
    ParentCenterVerify,
    WifiVerify,
    KidVerify,
    WelcomeRe,
    WifiVerifyNoSound
};

// Digits as text, not numbers. They are plain character pointers, so compare them through
// std::string and not with == between two pointers.
struct MediaType {
    static constexpr auto INDEPENDENT = "1";
    static constexpr auto ALL_AGE = "2";
    static constexpr auto ONE_AGE = "3";
};

// Android matches permission names letter by letter, and grants a request only for a permission
// that the app's manifest declares too.
struct PermissionStrings {
    static constexpr auto EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr auto READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr auto RECORD_AUDIO = "android.permission.RECORD_AUDIO";
    static constexpr auto CAMERA = "android.permission.CAMERA";
};

// Most of these are intent actions that open a settings screen, as NativeEntry::OpenSettings does
// with the first.
struct SettingStrings {
    static constexpr auto ACTION_SETTINGS = "android.settings.SETTINGS";
    static constexpr auto ACTION_APN_SETTINGS = "android.settings.APN_SETTINGS";
    static constexpr auto ACTION_LOCATION_SOURCE_SETTINGS =
        "android.settings.LOCATION_SOURCE_SETTINGS";
    static constexpr auto ACTION_WIRELESS_SETTINGS = "android.settings.WIRELESS_SETTINGS";
    static constexpr auto ACTION_AIRPLANE_MODE_SETTINGS = "android.settings.AIRPLANE_MODE_SETTINGS";
    static constexpr auto ACTION_VOICE_CONTROL_AIRPLANE_MODE =
        "android.settings.VOICE_CONTROL_AIRPLANE_MODE";
    static constexpr auto ACTION_ACCESSIBILITY_SETTINGS = "android.settings.ACCESSIBILITY_SETTINGS";
    static constexpr auto ACTION_USAGE_ACCESS_SETTINGS = "android.settings.USAGE_ACCESS_SETTINGS";
    // An intent category, not an action, so it can't open a screen by itself.
    static constexpr auto INTENT_CATEGORY_USAGE_ACCESS_CONFIG =
        "android.intent.category.USAGE_ACCESS_CONFIG";
    // A key for metadata in a manifest, likewise not an action.
    static constexpr auto METADATA_USAGE_ACCESS_REASON =
        "android.settings.metadata.USAGE_ACCESS_REASON";
    static constexpr auto ACTION_SECURITY_SETTINGS = "android.settings.SECURITY_SETTINGS";
    static constexpr auto ACTION_TRUSTED_CREDENTIALS_USER =
        "com.android.settings.TRUSTED_CREDENTIALS_USER";
    // Android expects the intent to carry a "package:" address naming the app as its data.
    static constexpr auto ACTION_APPLICATION_DETAILS_SETTINGS =
        "android.settings.APPLICATION_DETAILS_SETTINGS";
    static constexpr auto ACTION_APPLICATION_SETTINGS = "android.settings.APPLICATION_SETTINGS";
    static constexpr auto ACTION_MANAGE_APPLICATIONS_SETTINGS =
        "android.settings.MANAGE_APPLICATIONS_SETTINGS";
    static constexpr auto ACTION_PRIVACY_SETTINGS = "android.settings.PRIVACY_SETTINGS";
};

} // namespace Zandrel::Product
