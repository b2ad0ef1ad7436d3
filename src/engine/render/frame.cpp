#include "engine/render/frame.h"

#include "engine/core/memory.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/painter.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/scenery/image_effect.h"
#include "engine/render/texture.h"
#include "engine/scene/lifecycle.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <functional>

namespace Engine {
namespace {

/// Targets by size, kept for as long as every frame uses them.
template <class Target>
class TargetPool {
public:
    /// `slot` tells apart targets of one size that are needed together.
    const Target& Get(PixelSize size, size_t slot = 0) {
        const Key key(size.width, size.height, slot);
        if (auto kept = idle.extract(key)) used.insert(std::move(kept));
        return used.try_emplace(key, size).first->second;
    }

    void EndFrame() { idle = std::exchange(used, {}); }

private:
    using Key = std::tuple<int, int, size_t>;
    std::map<Key, Target> used, idle;
};

template <class T>
std::vector<Ref<T>> AllEnabled() {
    std::vector<Ref<T>> found;
    // Not a search by type, which would miss the hidden objects.
    for (const auto& root : Lifecycle::RootList()) {
        for (const auto& component : root->GetComponentsInChildren<T>()) {
            if (component->IsActiveAndEnabled()) found.push_back(component);
        }
    }
    return found;
}

LightRig LightsFor(const Camera& camera) {
    const auto own = camera.GetComponent<Lighting>();
    if (own && own->IsEnabled()) return *own;
    const auto all = AllEnabled<Lighting>();
    return all.empty() ? LightRig() : LightRig(*all.front());
}

/// Slots of `effectTargets` beside the effects' own two.
constexpr size_t kSmoothedSlot = 2;
constexpr size_t kFinishedSlot = 3;

void BindCleared(const Gl::ColorTarget& target) {
    target.Bind();
    Gl::Painter::Clear(kClear);
}

class Compositor {
public:
    Compositor() { Memory::KeepFreed(); }

    /// Draws a frame and finishes it in whatever `bindDestination` binds, with a viewport of the
    /// screen's size: the window's own picture, so that no picture of the screen's size is kept
    /// for it alone.
    void DrawScreen(const std::function<void()>& bindDestination) {
        statistics = {};
        painter.BeginFrame();
        drawables = AllEnabled<Drawable>();
        std::vector<Ref<Camera>> cameras;
        for (const auto& camera : Camera::All()) {
            if (camera->targetTexture) {
                DrawToTexture(*camera);
            } else {
                cameras.push_back(camera);
            }
        }

        const auto& screen = sceneTargets.Get(ScreenSize());
        screen.Bind();
        if (cameras.empty() || cameras.front()->clear != CameraClear::Color)
            Gl::Painter::Clear(kBlack);
        for (const auto& camera : cameras)
            DrawCamera(*camera, camera->background.WithAlpha(1), screen);
        // The interface has soft edges of its own, so it goes on after the smoothing.
        bindDestination();
        Smooth(screen);
        DrawOverlays();

        sceneTargets.EndFrame();
        effectTargets.EndFrame();
    }

    /// A frame in a picture of its own, which stays bound and lasts until the next frame.
    const Gl::ColorTarget& DrawScreenToTarget() {
        const auto& finished = effectTargets.Get(ScreenSize(), kFinishedSlot);
        DrawScreen([&] { BindCleared(finished); });
        finished.Bind();
        return finished;
    }

    FrameStatistics statistics;

private:
    static PixelSize ScreenSize() { return {Screen::Width(), Screen::Height()}; }

    void DrawToTexture(const Camera& camera) {
        RenderTexture& texture = *camera.targetTexture;
        const auto& target = sceneTargets.Get({texture.Width(), texture.Height()});
        target.Bind();
        Gl::Painter::Clear(kClear);
        DrawCamera(camera, camera.background, target);
        texture.SetPixels(Smoothed(target).Read());
    }

    void DrawCamera(const Camera& camera, Color background, const Gl::SceneTarget& target) {
        DrawList list;
        for (const auto& drawable : drawables) {
            if (!drawable || !camera.layerMask.Contains(drawable->Owner()->layer)) continue;
            Guard([&] { drawable->Submit(list, camera); }, "Submit");
        }
        if (camera.clear == CameraClear::Color) Gl::Painter::Clear(background);
        if (camera.clear == CameraClear::Depth) Gl::Painter::Clear(std::nullopt);
        Paint(list, {camera.CameraToWorld(), camera.Projection(), camera.orthographic,
                     LightsFor(camera)});
        for (const auto& effect : camera.Owner()->GetComponents<ImageEffect>()) {
            if (effect->IsEnabled()) Guard([&] { Apply(*effect, target); }, "ImageEffect");
            target.Bind();
        }
    }

    void Apply(ImageEffect& effect, const Gl::SceneTarget& target) {
        const PixelSize size = target.drawn.size;
        const auto passes = effect.Passes(size);
        if (passes.empty()) return;
        // The edges are smoothed on the way out, once.
        const Gl::ColorTarget* source = &target.drawn;
        for (size_t i = 0; const auto& [material, shrink] : passes) {
            const auto& result = effectTargets.Get(
                {std::max(size.width / shrink, 1), std::max(size.height / shrink, 1)}, i++ % 2);
            result.Bind();
            painter.Filter(*std::exchange(source, &result), material);
        }
        target.Bind();
        painter.Filter(*source, copy);
    }

    /// Smooths what the target's cameras drew into a picture of its size, left bound.
    const Gl::ColorTarget& Smoothed(const Gl::SceneTarget& target) {
        const auto& smoothed = effectTargets.Get(target.drawn.size, kSmoothedSlot);
        BindCleared(smoothed);
        Smooth(target);
        return smoothed;
    }

    /// Into what is bound.
    void Smooth(const Gl::SceneTarget& target) {
        const PixelSize size = target.drawn.size;
        smoothing->SetVector("_Step", Vec4(1.0f / size.width, 1.0f / size.height, 0, 0));
        painter.Filter(target.drawn, smoothing);
    }

    void DrawOverlays() {
        constexpr float kDepth = 10000;
        DrawList list;
        for (const auto& drawable : drawables) {
            if (drawable) Guard([&] { drawable->SubmitOverlay(list); }, "SubmitOverlay");
        }
        const Vec2 size = Screen::Size();
        Paint(list, {.projection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kDepth, kDepth)});
    }

    void Paint(const DrawList& list, const Gl::Viewpoint& viewpoint) {
        for (const Draw& draw : list.Draws()) {
            ++statistics.draws;
            statistics.triangles +=
                (draw.mesh ? draw.mesh->Data().subMeshes.at(draw.subMesh) : draw.batch.indices)
                    .size() /
                3;
        }
        painter.Paint(list, viewpoint);
    }

    Gl::Painter painter;
    TargetPool<Gl::SceneTarget> sceneTargets;
    TargetPool<Gl::ColorTarget> effectTargets;
    std::vector<Ref<Drawable>> drawables;
    std::shared_ptr<Material> copy = std::make_shared<Material>("unlit");
    std::shared_ptr<Material> smoothing = std::make_shared<Material>("smooth_edges");
};

/// Never freed at exit, when its context may be gone.
std::optional<Compositor>& CompositorSlot() {
    static auto* slot = new std::optional<Compositor>;
    return *slot;
}

Compositor& TheCompositor() {
    Gl::EnsureContext();
    auto& slot = CompositorSlot();
    return slot ? *slot : slot.emplace();
}

} // namespace

FrameStatistics DrawFrame(const PixelRect& viewport, const Color& bars) {
    Compositor& compositor = TheCompositor();
    const auto bindWindow = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    };
    if (PixelSize{viewport.width, viewport.height} ==
        PixelSize{Screen::Width(), Screen::Height()}) {
        compositor.DrawScreen([&] {
            bindWindow();
            // The frame then covers all but the bars.
            Gl::Painter::Clear(bars);
        });
    } else {
        const Gl::ColorTarget& screen = compositor.DrawScreenToTarget();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        Gl::Painter::Clear(bars);
        glBlitFramebuffer(0, 0, screen.size.width, screen.size.height, viewport.x, viewport.y,
                          viewport.x + viewport.width, viewport.y + viewport.height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return compositor.statistics;
}

Image CaptureScreen() { return TheCompositor().DrawScreenToTarget().Read(); }

void ReleaseGraphics() { CompositorSlot().reset(); }

} // namespace Engine
