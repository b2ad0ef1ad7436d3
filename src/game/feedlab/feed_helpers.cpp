/*
 * Shared steps for the scene's components: choosing a camera, finding and restarting an effect,
 * reading a message's text and naming a sound. They keep no state, so they can be called in any
 * order.
 */
#include "game/feedlab/feed_helpers.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"

#include <algorithm>

namespace Vodevez3::FeedScene {

using namespace Engine;

Ref<Camera> CameraOrMain(const Ref<Camera>& camera) {
    if (camera) return camera;
    Log::Warning("no raycast camera cound. assigning Main Camera by default.");
    return Camera::Main();
}

Ref<SceneObject> FindEffect(const std::vector<Common::EffectToPlay>& effects,
                            std::string_view name) {
    const auto found = std::ranges::find(effects, name, &Common::EffectToPlay::name);
    return found == effects.end() ? nullptr : found->effect;
}

void RestartEffect(const Ref<SceneObject>& effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (const auto particles = effect->GetComponent<Particles>()) {
        // Stopping first lets an effect that is still playing begin again.
        particles->Stop();
        particles->Play();
    }
}

bool Says(const Zandrel::Orvo::Notifier::Args& message, std::string_view text) {
    const auto* data = message.data.TryGet<std::string>();
    return data && *data == text;
}

std::string RandomTake(std::string_view prefix, int first, int last) {
    // `Range` leaves out its upper end, hence the + 1: ("paint", 0, 2) gives paint0, paint1 or
    // paint2.
    return fmt::format("{}{}", prefix, Random::Range(first, last + 1));
}

} // namespace Vodevez3::FeedScene
