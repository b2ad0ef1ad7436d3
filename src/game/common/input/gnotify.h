/// The two hubs through which scene objects talk without knowing one another, and their messages.
#pragma once

#include "framework/events/notifier.h"

namespace Vodevez3::Common {

class GNotify {
public:
    /// About the character, its costume and its interaction.
    static Zandrel::Orvo::Notifier& Player();
    /// About the feeding scene's crayons, foods and hint.
    static Zandrel::Orvo::Notifier& Env();
};

/// The keys of `GNotify::Player`. Every value is a text.
namespace PlayerMessage {

inline constexpr std::string_view kDress = "换装";               ///< Sender: the costume's key.
inline constexpr std::string_view kStopInteraction = "禁止交互"; ///< Sender: for how many seconds.
inline constexpr std::string_view kRemoveBackground = "删除当前场景"; ///< Sender: "待机状态".
inline constexpr std::string_view kBackgroundChanged = "切换背景结束";
inline constexpr std::string_view kFreakHat = "freakHat";
inline constexpr std::string_view kPropAnimSync = "prop_anim_sync"; ///< Data: a trigger's name.
inline constexpr std::string_view kEffectSync = "effect_sync";      ///< Data: an effect's name.
inline constexpr std::string_view kRecordingSetting = "recording_setting"; ///< Data: "on" or "off".
inline constexpr std::string_view kCannotRecord = "cannot_record";

} // namespace PlayerMessage

/// The keys of `GNotify::Env`.
namespace EnvMessage {

inline constexpr std::string_view kTourSetting = "feed_tour_setting"; ///< Data: "on" or "off".
inline constexpr std::string_view kCrayonNewColor =
    "feed_crayon_new_color"; ///< Sender: the painter.
/// Data: the crayon selection, or from the older tray a plain colour.
inline constexpr std::string_view kCrayonColorChange = "feed_crayon_color_change";
inline constexpr std::string_view kFoodEaten = "feed_food_eaten"; ///< Data: its template's name.
inline constexpr std::string_view kEnableInteraction = "enable_interaction";

} // namespace EnvMessage
} // namespace Vodevez3::Common
