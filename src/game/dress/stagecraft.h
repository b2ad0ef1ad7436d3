/// The few gestures that every part of the dress-up scene makes: a sound, a puff, a look at what a
/// touch has hit.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class AudioSource;
class Particles;
} // namespace Engine

namespace Vodevez3::DressScene {

namespace Sfx {
inline constexpr std::string_view kClick = "V300001通用点击音效";
inline constexpr std::string_view kCostumeChosen = "CJ04_12换装音效";
inline constexpr std::string_view kPropAppears = "04003道具出现";
inline constexpr std::string_view kPropVanishes = "04004道具消失";
inline constexpr std::string_view kSmoke = "01003烟雾";
inline constexpr std::string_view kBoxRattles = "04022礼盒抖动";
} // namespace Sfx

namespace Line {
inline constexpr std::string_view kWhatToWear = "穿哪个好呢？帮我挑一件吧！";
inline constexpr std::string_view kDressMe = "帮我换件新衣服吧！";
inline constexpr std::string_view kNiceToy = "这个玩具看起来好好玩";
} // namespace Line

void PlaySound(std::string_view key, float delay = 0);
void StopSound(std::string_view key);
/// Answers the line's length in seconds.
float Say(std::string_view key);
void Hush(std::string_view key);

/// Off and on again, which starts its effects and its animator afresh.
void Restart(const Engine::Ref<Engine::SceneObject>& object);
void ActivateAndPlay(const Engine::Ref<Engine::Particles>& effect);
/// A prop that was tapped: a moment later it shrinks away, and is then deactivated.
void ShrinkAway(const Engine::Ref<Engine::SceneObject>& prop);
/// A prop comes straight up out of the gift box to that world height.
void Raise(const Engine::Ref<Engine::SceneObject>& prop, float height);

/// False when nothing was hit.
bool IsNamed(const Engine::PointerHit& hit, std::string_view name);
inline bool IsPello(const Engine::PointerHit& hit) { return IsNamed(hit, "pello"); }
/// The topmost object of that name among all that lie under a point of the screen.
Engine::Ref<Engine::SceneObject> FindUnder(Engine::Vec2 position, std::string_view name);

/// Takes the frame's time off a timer that is above 0, and answers whether that used it up.
bool RunsOut(float& timer);

} // namespace Vodevez3::DressScene
