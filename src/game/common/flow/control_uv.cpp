#include "game/common/flow/control_uv.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/frame.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shaders/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"

namespace Vodevez3::Common {
namespace {

constexpr float kOpenSize = 0.2f;
constexpr float kShutSize = 50;
constexpr float kOpeningRush = 10; ///< How much faster the opening starts than it ends.
/// A new scene's first frames are slow, and at that rush one of them would be the whole opening.
constexpr float kLongestOpeningStep = 0.2f;
/// The sheet's shader leaves it wholly clear wherever its mask reads no more than 0.4; the mask's
/// texels are held to a little less, for the rounding of its filtering.
constexpr int kClearTexel = 96;
/// Wherever the mask reads at least this, the sheet is wholly opaque, whatever its softness; its
/// texels are held to a little more, for the rounding of its filtering.
constexpr int kOpaqueTexel = 156;
/// Wherever the mask reads at least this, the sheet shows only its spots, whatever its softness:
/// its rim ends at 0.72 and its softness is at most 0.1.
constexpr int kPlainTexel = 215;
/// What paints the sheet there, for less than its own shader.
constexpr std::string_view kPlainShader = "common/cover/spots.glsl";

/// How far the hole is open, from 0 shut to 1, for the mask's tiling.
float Openness(float tiling) {
    return std::clamp((kShutSize - tiling) / (kShutSize - kOpenSize), 0.0f, 1.0f);
}

/// The hole's size in the sheet's shares for each share of its mask, and the wag of the head as
/// it goes, in radians.
Engine::Vec2 HoleAt(float tiling) {
    const float open = Openness(tiling);
    return {0.42f * open + 1.5f * std::pow(open, 5.0f) + 0.0001f, 0.3f * std::sin(open * 9)};
}

/// How far from the mask's middle, in shares of its side, every filtered sample reads the sheet
/// wholly clear: within `clear`; beyond `opaque`, when every texel of its edges is opaque; and
/// beyond `plain`, when every texel of its edges is plain, only the sheet's spots.
struct MaskRadii {
    float clear = 0;
    std::optional<float> opaque;
    std::optional<float> plain;
};

MaskRadii RadiiOf(const Engine::Texture& mask) {
    const Engine::Image pixels = mask.CopyPixels();
    const int width = pixels.Width(), height = pixels.Height();
    if (width <= 0 || height <= 0) return {};
    float nearest = 0.5f, farthestSeeing = 0, farthestDetail = 0;
    bool isEdgeOpaque = true, isEdgePlain = true;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t value = pixels.At(x, y).r;
            const float distance =
                glm::length(Engine::Vec2((x + 0.5f) / width - 0.5f, (y + 0.5f) / height - 0.5f));
            if (value > kClearTexel) nearest = std::min(nearest, distance);
            if (value >= kPlainTexel) continue;
            // Beyond the edges the mask reads its edge.
            const bool isInside = x > 0 && y > 0 && x < width - 1 && y < height - 1;
            farthestDetail = std::max(farthestDetail, distance);
            isEdgePlain &= isInside;
            if (value >= kOpaqueTexel) continue;
            farthestSeeing = std::max(farthestSeeing, distance);
            isEdgeOpaque &= isInside;
        }
    }
    // A sample reads the texels within one of it along each side.
    const float reach = glm::length(Engine::Vec2(1.0f / width, 1.0f / height));
    MaskRadii radii{.clear = std::max(nearest - reach, 0.0f) * 0.99f};
    if (isEdgeOpaque) radii.opaque = farthestSeeing * 1.01f + reach;
    if (isEdgePlain) radii.plain = farthestDetail * 1.01f + reach;
    return radii;
}

/// The rectangle within a circle about the middle of `radius`, in shares of the sheet, that
/// covers most of the screen, whose half sides in the same shares are `seen`.
Engine::Rect ClearRectangle(float radius, Engine::Vec2 seen) {
    Engine::Vec2 half(radius / std::sqrt(2.0f));
    const float corner = glm::length(seen);
    if (radius >= corner && corner > 0) {
        half = seen * (radius / corner);
    } else if (half.x > seen.x) {
        half = {seen.x, std::sqrt(radius * radius - seen.x * seen.x)};
    } else if (half.y > seen.y) {
        half = {std::sqrt(radius * radius - seen.y * seen.y), seen.y};
    }
    return {0.5f - half.x, 0.5f - half.y, half.x * 2, half.y * 2};
}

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
    sheet = overlay->GetComponent<Engine::SpriteImage>();
    const auto mask = material ? material->MainTexture() : nullptr;
    const MaskRadii radii = sheet && mask ? RadiiOf(*mask) : MaskRadii{};
    clearRadius = radii.clear;
    opaqueRadius = radii.opaque;
    plainRadius = radii.plain;
    if (sheet && plainRadius) {
        plain = std::make_shared<Engine::Material>(*material);
        plain->SetShader(Engine::Shader::Find(kPlainShader));
        sheet->plain = plain;
    }
}

void ControlUV::ShapeHole() {
    camerasShow.reset();
    const Engine::Vec2 hole = HoleAt(Size);
    material->SetVector("_Hole", Engine::Vec4(hole.x, std::cos(hole.y), std::sin(hole.y), 0));
    if (!sheet) return;
    const auto screen = GetComponent<Engine::RectTransform>();
    const auto area = overlay->GetComponent<Engine::RectTransform>();
    const Engine::Vec2 seen =
        screen && area ? screen->Size() / area->Size() / 2.0f : Engine::Vec2(0.5f);
    sheet->hole = ClearRectangle(clearRadius * hole.x, seen);
    // The wag turns the mask about its middle, which keeps a circle round it where it is.
    if (plainRadius) {
        const float half = *plainRadius * hole.x;
        sheet->detailed = {0.5f - half, 0.5f - half, half * 2, half * 2};
    }

    // Beyond the box round what of the sheet may let anything through, the cameras' picture is
    // hidden, so it need not be drawn there.
    const auto canvas = GetComponent<Engine::Canvas>();
    if (!opaqueRadius || !canvas || !area || sheet->color.a < 1) return;
    const Engine::Vec2 screenPixels = Engine::Screen::Size();
    const Engine::Vec2 reach = *opaqueRadius * hole.x * area->Size() * canvas->PixelsPerUnit();
    const Engine::Vec2 middle = screenPixels / 2.0f;
    const Engine::Vec2 low = glm::max(glm::floor(middle - reach) - 2.0f, Engine::Vec2(0));
    const Engine::Vec2 high = glm::min(glm::ceil(middle + reach) + 2.0f, screenPixels);
    if (low.x <= 0 && low.y <= 0 && high.x >= screenPixels.x && high.y >= screenPixels.y) return;
    camerasShow = Engine::PixelRect{static_cast<int>(low.x), static_cast<int>(low.y),
                                    std::max(static_cast<int>(high.x - low.x), 0),
                                    std::max(static_cast<int>(high.y - low.y), 0)};
    Engine::ShowCamerasOnlyWithin(*camerasShow);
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
            for (const auto& shared : {material, plain}) {
                if (!shared) continue;
                shared->SetTextureScale("_MainTex", Engine::Vec2(Size));
                shared->SetTextureOffset("_MainTex", Engine::Vec2((Size - 1) * -0.5f));
            }
            ShapeHole();
        }
        if (progress > AnimaTime) break;
        co_await Engine::NextFrame();
    }

    Engine::Guard(OnComplete);
    if (isOpening) overlay->SetActive(false);
    isPlaying = false;
}

} // namespace Vodevez3::Common
