/*
 * Changes how things look from frame to frame: scrolling and turning textures, spinning objects,
 * shadows, dropped pictures, colours and camera filters. Most components add a step scaled by the
 * frame time to a value they keep. The filters instead copy their settings into a material each
 * time their passes are requested, then leave the passes themselves to ImageEffect.
 */
#include "game/common/effects/visual_effects.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite_image.h"

namespace Vodevez3::Common {

using namespace Engine;

namespace {

constexpr float kSpinSpeed = 100; // Degrees a second.
constexpr float kGrowthPerShadowDrop = 18;
constexpr Color kYellow{1, 0.92f, 0.016f, 1};

// Takes off one whole unit at most: 1.25 becomes 0.25 and -1.25 becomes -0.25, but 2.5 only 1.5.
// That is enough while a single frame scrolls by less than one unit, and it keeps the offset from
// growing without end.
float WrapOnce(float value) { return value > 1 ? value - 1 : value < -1 ? value + 1 : value; }

} // namespace

void UV_Animation::Describe(TypeBuilder<UV_Animation>& type) {
    type.Field("USpeed", &UV_Animation::USpeed)
        .Field("VSpeed", &UV_Animation::VSpeed)
        .Field("WSpeed", &UV_Animation::WSpeed)
        .Field("centerUV", &UV_Animation::centerUV);
}

void UV_Animation::OnFrame() {
    if (USpeed != 0 || VSpeed != 0) Scroll();
    if (isTurning) Turn();
}

void UV_Animation::Scroll() {
    offset += Vec2(USpeed, VSpeed) * Time::Delta();
    offset = {WrapOnce(offset.x), WrapOnce(offset.y)};
    GetComponent<Renderer>()->OwnMaterial()->SetTextureOffset("_MainTex", offset);
}

void UV_Animation::Turn() const {
    const std::shared_ptr<Mesh> mesh = GetComponent<MeshRenderer>()->OwnMesh();
    if (!mesh) return;
    // WSpeed is in degrees a second, so 90 over half a second turns by 45.
    const float angle = glm::radians(WSpeed) * Time::Delta();
    // glm takes the matrix column by column, so a positive angle turns from u towards v. A quarter
    // turn about (0.5, 0.5) takes (1, 0.5) to (0.5, 1).
    const glm::mat2 turn(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
    // Each frame turns the coordinates left by the frame before, so the rotation adds up in the
    // mesh itself.
    for (Vec2& uv : mesh->Edit().uvs) uv = centerUV + turn * (uv - centerUV);
}

void Rotate::OnFrame() {
    // Wraps at 360, so 359.5 plus 1 gives 0.5. A full turn takes 3.6 seconds.
    angles.y = Repeat(angles.y + kSpinSpeed * Time::Delta(), 360);
    Owner()->SetEuler(angles);
}

void ShadowFollow::Describe(TypeBuilder<ShadowFollow>& type) {
    type.Field("target", &ShadowFollow::target).Field("isScale", &ShadowFollow::isScale);
}

// Records the starting height and distance that OnFrame measures against. The target must be set
// by now, as it is used here without a test.
void ShadowFollow::OnFirstRun() {
    firstHeight = target->LocalScale().y;
    lastPosition = target->Position();
    firstOffset = offset = Owner()->Position() - lastPosition;
}

void ShadowFollow::OnFrame() {
    if (!target) return;
    if (target->Position() != lastPosition) {
        lastPosition = target->Position();
        Owner()->SetPosition(lastPosition + offset);
    }
    if (isScale) {
        // Always worked out from firstOffset, so the change does not pile up. A target grown from
        // 1 to 2.8 lowers the offset by 1.8 / 18 = 0.1. The new offset is applied the next time
        // the target moves.
        offset = firstOffset - kUp * (target->LocalScale().y - firstHeight) / kGrowthPerShadowDrop;
    }
}

void DropItems::Describe(TypeBuilder<DropItems>& type) { type.Field("_image", &DropItems::_image); }

void DropItems::OnDrop(const PointerEvent& event) {
    // A drop with nothing dragged, or with an object that has no SpriteImage, leaves the picture
    // unchanged.
    const auto picture = event.dragged ? event.dragged->GetComponent<SpriteImage>() : nullptr;
    if (picture) _image->overrideSprite = picture->sprite;
}

void ColorLerp::Describe(TypeBuilder<ColorLerp>& type) { type.Field("colors", &ColorLerp::colors); }

// Covers a share of the remaining distance, about 2% in a frame of 0.02 seconds, so the change
// slows down as it nears yellow.
void ColorLerp::OnFrame() { colors = Lerp(colors, kYellow, Time::Delta()); }

void PostEffectsBase::OnFirstRun() {
    // Every device that can draw the game can filter a picture, but only a camera has one.
    if (GetComponent<Camera>()) return;
    Log::Info("this platform does not support imageeffect");
    SetEnabled(false);
}

void PostEffectsBase::CheckShaderAndCreateMaterial(const std::shared_ptr<Shader>& shader) {
    // Keeps the material while the shader is the same, so calling this for every picture does not
    // build a new one each time. Without a shader the material becomes null, which callers must
    // test for.
    if (material && material->GetShader() == shader) return;
    material = shader ? std::make_shared<Material>(shader) : nullptr;
}

void BrightnessSaturtionContrast::Describe(TypeBuilder<BrightnessSaturtionContrast>& type) {
    using Self = BrightnessSaturtionContrast;
    // The shader is saved by its name, with an empty name for none. Loading goes the other way,
    // through a temporary Material built from that name.
    const auto get = [](const Self& self) { return self.shader ? self.shader->name : ""; };
    const auto set = [](Self& self, const std::string& name) {
        self.shader = name.empty() ? nullptr : Material(name).GetShader();
    };
    type.Property("shader", get, set)
        .Field("brightness", &Self::brightness)
        .Field("saturation", &Self::saturation)
        .Field("contrast", &Self::contrast);
}

std::vector<ImageEffect::Pass> BrightnessSaturtionContrast::Passes(PixelSize size) {
    // Has to come before the settings, since it may replace the material they are written to.
    CheckShaderAndCreateMaterial(shader);
    if (material) {
        material->SetFloat("brightness", brightness);
        material->SetFloat("saturation", saturation);
        material->SetFloat("contrast", contrast);
    }
    return ImageEffect::Passes(size);
}

void SceenControl::Describe(TypeBuilder<SceenControl>& type) {
    type.Base<ImageEffect>()
        .Field("intensity", &SceenControl::intensity)
        .Field("tex", &SceenControl::tex);
}

std::vector<ImageEffect::Pass> SceenControl::Passes(PixelSize size) {
    // Builds no material of its own here, and without one the settings are skipped.
    if (material) {
        material->SetFloat("_bwBlend", intensity);
        material->SetTexture("_MainTex", tex);
    }
    return ImageEffect::Passes(size);
}

} // namespace Vodevez3::Common
