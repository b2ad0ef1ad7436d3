#include "game/common/flow/control_uv.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace Vodevez3::Common {
namespace {

constexpr float kOpenSize = 0.2f;
constexpr float kShutSize = 50;
constexpr float kOpeningRush = 10; ///< How much faster the opening starts than it ends.
/// A new scene's first frames are slow, and at that rush one of them would be the whole opening.
constexpr float kLongestOpeningStep = 0.2f;

} // namespace

void Describe(Engine::TypeBuilder<UVAnimaType>& type) {
    type.Enumerator("In", UVAnimaType::In).Enumerator("Out", UVAnimaType::Out);
}

void ControlUV::Describe(Engine::TypeBuilder<ControlUV>& type) {
    type.Field("AnimaTime", &ControlUV::AnimaTime)
        .Field("direction", &ControlUV::type)
        .Field("isPlayAwake", &ControlUV::isPlayAwake)
        .Field("overlay", &ControlUV::overlay);
}

Engine::Ref<ControlUV> ControlUV::Instance() {
    if (!instance) instance = Engine::SceneObject::FindOfType<ControlUV>();
    if (!instance) Engine::Log::Info("ControlUV实例为空");
    return instance;
}

void ControlUV::OnCreate() {
    FetchMaterial();
    overlay->SetActive(false);
    if (isPlayAwake) StartAnima(type);
}

void ControlUV::FetchMaterial() {
    if (const auto renderer = overlay->GetComponent<Engine::Renderer>()) {
        material = renderer->OwnMaterial();
    } else if (const auto graphic = overlay->GetComponent<Engine::Graphic>();
               graphic && graphic->material) {
        material = graphic->material = std::make_shared<Engine::Material>(*graphic->material);
    }
}

void ControlUV::StartAnima(UVAnimaType direction, Engine::Action complete) {
    if (isPlaying) return;
    OnComplete = std::move(complete);
    StartRoutine(Animate(direction));
}

Engine::Routine ControlUV::Animate(UVAnimaType direction) {
    isPlaying = true;
    overlay->SetActive(true);
    if (!material) FetchMaterial();

    const bool isOpening = direction == UVAnimaType::Out;
    const float from = isOpening ? kShutSize : kOpenSize;
    const float to = isOpening ? kOpenSize : kShutSize;
    float speed = isOpening ? kOpeningRush : 1;
    for (float progress = 0;;) {
        speed = Engine::Lerp(speed, 1, progress);
        const float step = Engine::Time::Delta() / AnimaTime * speed;
        progress += isOpening ? std::min(step, kLongestOpeningStep) : step;
        Size = Engine::Lerp(from, to, progress);
        if (material) {
            material->SetTextureScale("_MainTex", Engine::Vec2(Size));
            material->SetTextureOffset("_MainTex", Engine::Vec2((Size - 1) * -0.5f));
        }
        if (progress > AnimaTime) break;
        co_await Engine::NextFrame();
    }

    Engine::Guard(OnComplete);
    if (isOpening) overlay->SetActive(false);
    isPlaying = false;
}

} // namespace Vodevez3::Common
