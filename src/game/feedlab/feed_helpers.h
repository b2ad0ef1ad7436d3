/// Small things that several of the feeding scene's components do alike.
#pragma once

#include "framework/events/notifier.h"
#include "game/common/effects/effect_play.h"

namespace Engine {
class Camera;
}

namespace Vodevez3::FeedScene {

/// `camera`, or with a warning the main one when the scene gave none.
Engine::Ref<Engine::Camera> CameraOrMain(const Engine::Ref<Engine::Camera>& camera);

/// The object of the first effect of that name; null when there is none.
Engine::Ref<Engine::SceneObject> FindEffect(const std::vector<Common::EffectToPlay>& effects,
                                            std::string_view name);
/// Switches the object on and, if it has particles, plays them from the start. Null is ignored.
void RestartEffect(const Engine::Ref<Engine::SceneObject>& effect);

/// Whether the message's data is that text.
bool Says(const Zandrel::Orvo::Notifier::Args& message, std::string_view text);

/// The prefix and a random number from `first` to `last`: the name of one take of a sound.
std::string RandomTake(std::string_view prefix, int first, int last);

} // namespace Vodevez3::FeedScene
