#include "engine/render/frame.h"

#include "engine/core/memory.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/painter.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/redraw.h"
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
/// The slot of `sceneTargets` that the screen's cameras draw into; it keeps their picture from
/// frame to frame.
constexpr size_t kScreenSlot = 1;
/// A frame whose changes reach more than this share of the screen, in twentieths, is drawn whole.
/// Where a character moves over moving water, the changed boxes often reach two thirds of it, and
/// mending even nine tenths of it costs less than drawing it all again: on the software rasteriser
/// such frames cost up to a sixth less mended than whole.
constexpr long kMostOfScreenInTwentieths = 19;
/// The boxes that a frame is mended in, at most. Each draws again all that reaches into it.
constexpr size_t kMostParts = 6;
/// How far from a changed pixel of the scene its smoothing may change another.
constexpr int kSmoothingReach = 6;

/// Fills the window around `viewport`, which is centred in it give or take a pixel, and which the
/// frame then covers: a clear of the whole window would cost the software rasteriser a pass over
/// every pixel for nothing.
void ClearBars(const PixelRect& viewport, const Color& bars) {
    const int right = viewport.x + viewport.width, top = viewport.y + viewport.height;
    // The window's far sides, at most; the clears stop at its edges.
    const int width = right + viewport.x + 1, height = top + viewport.y + 1;
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& bar :
         {PixelRect{0, 0, viewport.x, height}, PixelRect{right, 0, width - right, height},
          PixelRect{0, 0, width, viewport.y}, PixelRect{0, top, width, height - top}}) {
        if (IsEmpty(bar)) continue;
        glScissor(bar.x, bar.y, bar.width, bar.height);
        Gl::Painter::ClearColor(bars);
    }
    glDisable(GL_SCISSOR_TEST);
}

/// Does `work` with the scissor test off, and then turns it back on if it was.
void Unscissored(const std::function<void()>& work) {
    const bool isScissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    work();
    if (isScissored) glEnable(GL_SCISSOR_TEST);
}

void BindCleared(const Gl::ColorTarget& target) {
    target.Bind();
    Gl::Painter::Clear(kClear);
}

/// What a camera is about to draw, and the fingerprint of all of it.
struct CameraPlan {
    Ref<Camera> camera;
    DrawList list;
    Gl::Viewpoint viewpoint;
    std::vector<std::pair<Ref<ImageEffect>, std::vector<ImageEffect::Pass>>> effects;
    uint64_t fingerprint = 0;
    /// For a camera of the screen: its draws as the next frame compares them, and the pixels
    /// that each draw of `list` may touch.
    CameraFrame frame;
    std::vector<PixelRect> reaches;
    /// For each draw, whether it is one of the flat ones that are painted first.
    std::vector<bool> isFlat;
    /// How many passes those are.
    size_t flats = 0;
};

class Compositor {
public:
    Compositor() { Memory::KeepFreed(); }

    /// Draws a frame into the window, or only what differs from the one that it shows.
    void DrawWindow(const PixelRect& viewport, const Color& bars, WindowPicture backdrop) {
        const PixelSize size = ScreenSize();
        Plan(size);
        const PixelRect whole{0, 0, size.width, size.height};
        const bool windowKept = backdrop != WindowPicture::Lost && shown &&
                                shown->viewport == viewport && shown->bars == bars;
        const bool sceneKept = windowKept && shown->scene == sceneFingerprint;
        size_t changed = 0;
        const std::vector<PixelRect> overlayDamage =
            windowKept ? Damage(shown->overlays, *overlays, &changed)
                       : std::vector<PixelRect>{whole};
        if (sceneKept && overlayDamage.empty()) return Forget();

        // The parts of the scene, and then of the window, to draw again; none when all is.
        std::optional<std::vector<PixelRect>> sceneParts;
        std::vector<PixelRect> parts;
        if (sceneKept) {
            parts = Cover(overlayDamage, kMostParts);
        } else if (windowKept) {
            sceneParts = SceneDamage(shown->cameras, cameraFrames);
            if (sceneParts) {
                // The window is mended only where the scene changed, but the scene's picture in
                // fewer, larger parts, each of which draws again all that reaches into it.
                for (const PixelRect& part : *sceneParts)
                    parts.push_back(Grown(part, kSmoothingReach, size));
                parts.insert(parts.end(), overlayDamage.begin(), overlayDamage.end());
                parts = Cover(std::move(parts), kMostParts);
                *sceneParts = Merge(std::move(*sceneParts), kMostParts);
                // The scene changed beneath them, so no overlay's picture can be kept.
                changed = 0;
            }
        }
        const long area = AreaOf(parts);
        PixelRect box;
        for (const PixelRect& part : parts) box = Union(box, part);
        const bool isSmall =
            (sceneKept || sceneParts) && area * 20 < AreaOf(whole) * kMostOfScreenInTwentieths;
        const auto bindWindow = [&] {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        };
        if (!stencilBits) {
            bindWindow();
            glGetIntegerv(GL_STENCIL_BITS, &stencilBits.emplace());
        }
        const bool hasStencil = *stencilBits > 0;
        // Its stencil keeps the marks of the frames before only while the window keeps them.
        if (!windowKept || backdrop != WindowPicture::LastFrame) isStencilKept = false;
        const auto& screen = sceneTargets.Get(size, kScreenSlot);
        // Drawn whole beneath an overlay that hides most of it, only what shows, and what its
        // smoothing reads.
        const auto visible = std::exchange(camerasVisible, std::nullopt);
        const PixelRect shows = visible && visible->second == Time::Frame() && !isSmall
                                    ? Intersection(visible->first, whole)
                                    : whole;
        const bool isHidden = shows != whole;
        const PixelRect drawn = Grown(shows, kSmoothingReach, size);
        if (sceneParts && isSmall) {
            DrawCameras(screen, *sceneParts);
        } else if (isHidden) {
            if (!IsEmpty(drawn)) DrawCameras(screen, std::span(&drawn, 1));
        } else if (!sceneKept) {
            DrawCameras(screen);
        }
        // The software rasteriser waits for the scene's picture at the first pass that reads it,
        // and would then send the window's clears ahead on their own, waking all of its threads
        // once more for nothing else. Waiting here, before the window is touched, saves that.
        if (!sceneKept && inSoftware) glFinish();
        if (isSmall && backdrop == WindowPicture::LastFrame) {
            // Over what stays, only the changed parts are drawn again.
            kept.reset();
            statistics.redrawn = box;
            for (const PixelRect& part : parts)
                DrawPart(screen, part, changed, bindWindow, viewport, hasStencil);
        } else if (isSmall) {
            // The same, into a picture that keeps the rest, which then goes to the window whole.
            const bool isNew = !kept || kept->size != size;
            if (isNew) {
                kept.emplace(size);
                parts = {whole};
            }
            statistics.redrawn = isNew ? whole : box;
            for (const PixelRect& part : parts)
                DrawPart(
                    screen, part, changed, [&] { kept->Bind(); }, {}, false);
            bindWindow();
            ClearBars(viewport, bars);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, kept->framebuffer);
            glBlitFramebuffer(0, 0, size.width, size.height, viewport.x, viewport.y,
                              viewport.x + viewport.width, viewport.y + viewport.height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        } else {
            kept.reset();
            stillLayers.reset();
            statistics.redrawn = whole;
            bindWindow();
            ClearBars(viewport, bars);
            if (isHidden) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(viewport.x + shows.x, viewport.y + shows.y, shows.width, shows.height);
            }
            if (!IsEmpty(shows)) Smooth(screen, hasStencil);
            glDisable(GL_SCISSOR_TEST);
            DrawOverlays();
        }
        overlays->Forget();
        // Beyond what showed, the cameras' picture is out of date: nothing can be mended in it.
        shown = Shown{viewport, bars, isHidden ? 0 : sceneFingerprint, std::move(*overlays),
                      isHidden ? std::vector<CameraFrame>() : cameraFrames};
        EndFrame();
    }

    /// A whole frame in a picture of its own, which stays bound and lasts until the next frame.
    const Gl::ColorTarget& DrawScreenToTarget() {
        const PixelSize size = ScreenSize();
        Plan(size);
        // The scene's picture is drawn again here, so the window's may no longer be beside it.
        shown.reset();
        kept.reset();
        stillLayers.reset();
        const auto& screen = sceneTargets.Get(size, kScreenSlot);
        DrawCameras(screen);
        const auto& finished = effectTargets.Get(size, kFinishedSlot);
        BindCleared(finished);
        Smooth(screen);
        DrawOverlays();
        statistics.redrawn = {0, 0, size.width, size.height};
        EndFrame();
        finished.Bind();
        return finished;
    }

    FrameStatistics statistics;
    /// Where the cameras' picture shows in the frame of that number, when an overlay hides the
    /// rest.
    std::optional<std::pair<PixelRect, int64_t>> camerasVisible;

private:
    /// What the window shows.
    struct Shown {
        PixelRect viewport;
        Color bars;
        uint64_t scene = 0;
        OverlayFrame overlays;
        std::vector<CameraFrame> cameras;
    };

    static PixelSize ScreenSize() { return {Screen::Width(), Screen::Height()}; }

    /// Gathers what every camera and the overlays would draw, and draws the cameras that fill
    /// textures whenever theirs changed.
    void Plan(PixelSize size) {
        statistics = {};
        begun = false;
        drawables = AllEnabled<Drawable>();
        plans.clear();
        std::map<const Camera*, TextureShown> texturesNow;
        for (const auto& camera : Camera::All()) {
            CameraPlan plan = PlanCamera(camera);
            if (!camera->targetTexture) {
                plans.push_back(std::move(plan));
                continue;
            }
            // Drawn before the cameras that may show its texture.
            RenderTexture& texture = *camera->targetTexture;
            const auto before = texturesShown.find(camera.Get());
            TextureShown now{plan.fingerprint, texture.Revision()};
            if (before == texturesShown.end() || before->second != now) {
                DrawToTexture(plan);
                now.revision = texture.Revision();
            }
            texturesNow.emplace(camera.Get(), now);
        }
        texturesShown = std::move(texturesNow);

        Fingerprint scene;
        scene.Add(size);
        const bool isClearedBlack = ClearsToBlack();
        scene.Add(isClearedBlack);
        for (const CameraPlan& plan : plans) scene.Add(plan.fingerprint);
        sceneFingerprint = scene.Value();
        cameraFrames.clear();
        for (const CameraPlan& plan : plans) cameraFrames.push_back(plan.frame);
        // The black beneath the first camera is part of the scene's setting too.
        if (!cameraFrames.empty()) {
            Fingerprint setting;
            setting.Add(cameraFrames.front().setting);
            setting.Add(isClearedBlack);
            cameraFrames.front().setting = setting.Value();
        }

        ChooseBeneath();

        DrawList list;
        for (const auto& drawable : drawables) {
            if (drawable) Guard([&] { drawable->SubmitOverlay(list); }, "SubmitOverlay");
        }
        overlays.emplace(std::move(list), size);
    }

    /// Picks the first camera of the screen that clears its picture and paints flats first, whose
    /// picture of them is kept once they stay the same from one frame to the next: a backdrop
    /// that changes on every frame would only be drawn twice.
    void ChooseBeneath() {
        beneathPlan = nullptr;
        for (const CameraPlan& plan : plans) {
            if (plan.camera->clear != CameraClear::Color || plan.flats == 0) continue;
            Fingerprint print;
            print.Add(plan.frame.setting);
            for (size_t i = 0; i < plan.flats; ++i) print.Add(plan.frame.marks[i].fingerprint);
            const uint64_t now = print.Value();
            const bool isAsBefore = std::exchange(beneathBefore, now) == now;
            if (isAsBefore || (beneath && beneath->print == now)) beneathPlan = &plan;
            beneathNow = now;
            return;
        }
        beneath.reset();
    }

    /// Makes the kept picture of the chosen camera's flats again when they changed.
    void PrepareBeneath(PixelSize size) {
        if (!beneathPlan ||
            (beneath && beneath->print == beneathNow && beneath->picture.size == size)) {
            return;
        }
        if (!beneath || beneath->picture.size != size) beneath.emplace(size);
        beneath->print = beneathNow;
        beneath->picture.Bind();
        Gl::Painter::ClearColor(beneathPlan->camera->background.WithAlpha(1));
        Paint(beneathPlan->list, beneathPlan->viewpoint,
              [&](size_t draw) { return beneathPlan->isFlat[draw]; });
    }

    /// Copies `part` of the kept flats into the bound target, which has their size.
    void CopyBeneath(const PixelRect& part) const {
        const PixelRect box = Grown(part, 0, beneath->picture.size);
        if (IsEmpty(box)) return;
        GLint drawn = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
        // Unscissored and of one size and format, the copy is a plain one of memory.
        Unscissored([&] {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, beneath->picture.framebuffer);
            glBlitFramebuffer(box.x, box.y, box.x + box.width, box.y + box.height, box.x, box.y,
                              box.x + box.width, box.y + box.height, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawn));
        });
    }

    /// Whether the screen is cleared to black beneath its first camera, which clears nothing.
    bool ClearsToBlack() const {
        return plans.empty() || plans.front().camera->clear != CameraClear::Color;
    }

    CameraPlan PlanCamera(const Ref<Camera>& seen) {
        const Camera& camera = *seen;
        CameraPlan plan{.camera = seen};
        for (const auto& drawable : drawables) {
            if (!drawable || !camera.layerMask.Contains(drawable->Owner()->layer)) continue;
            Guard([&] { drawable->Submit(plan.list, camera); }, "Submit");
        }
        plan.viewpoint = {camera.CameraToWorld(), camera.Projection(), camera.orthographic,
                          LightsFor(camera)};
        const PixelSize size = camera.targetTexture ? PixelSize{camera.targetTexture->Width(),
                                                                camera.targetTexture->Height()}
                                                    : ScreenSize();
        for (const auto& effect : camera.Owner()->GetComponents<ImageEffect>()) {
            if (!effect->IsEnabled()) continue;
            Guard([&] { plan.effects.emplace_back(effect, effect->Passes(size)); }, "ImageEffect");
        }

        Fingerprint setting;
        setting.Add(plan.viewpoint.cameraToWorld);
        setting.Add(plan.viewpoint.projection);
        setting.Add(plan.viewpoint.orthographic);
        setting.Add(plan.viewpoint.lights);
        setting.Add(camera.clear);
        setting.Add(camera.background);
        setting.Add(size);
        for (const auto& [effect, passes] : plan.effects) {
            for (const auto& [material, shrink] : passes) {
                setting.Add(shrink);
                if (material) setting.Add(*material);
            }
            setting.Add(passes.size());
        }
        const auto& draws = plan.list.Draws();
        std::vector<uint64_t> prints;
        prints.reserve(draws.size());
        Fingerprint print;
        print.Add(setting.Value());
        for (const Draw& draw : draws) print.Add(prints.emplace_back(FingerprintOf(draw)));
        plan.fingerprint = print.Value();
        if (camera.targetTexture) return plan;

        plan.frame = {.setting = setting.Value(), .isMendable = plan.effects.empty()};
        const Mat4 viewProjection = plan.viewpoint.WorldToClip();
        plan.reaches.reserve(draws.size());
        for (const Draw& draw : draws) plan.reaches.push_back(ReachOf(draw, viewProjection, size));
        const std::vector<size_t> order = painter.PaintingOrder(plan.list, plan.viewpoint);
        for (const size_t draw : order) {
            plan.frame.marks.push_back(
                {prints[draw], plan.reaches[draw],
                 PiecesOf(draws[draw], plan.reaches[draw], viewProjection, size, kMostPieces)});
        }
        plan.flats = painter.LeadingFlats(plan.list, plan.viewpoint);
        plan.isFlat.resize(draws.size());
        for (size_t i = 0; i < plan.flats; ++i) plan.isFlat[order[i]] = true;
        return plan;
    }

    /// Lets go of what the GPU no longer needs, once in a frame that draws the scenes.
    void Begin() {
        if (!std::exchange(begun, true)) painter.BeginFrame();
    }

    /// Holds nothing of this frame's draws, whose meshes, pictures and materials may then be let
    /// go as soon as nobody else holds them.
    void Forget() {
        beneathPlan = nullptr;
        plans.clear();
        overlays.reset();
    }

    void EndFrame() {
        Forget();
        sceneTargets.EndFrame();
        effectTargets.EndFrame();
    }

    /// Draws every camera, or only in `part`, into which the kept flats may already be copied.
    void DrawCameras(const Gl::SceneTarget& screen, const PixelRect* part = nullptr,
                     bool isBeneathCopied = false) {
        Begin();
        if (!part) PrepareBeneath(screen.drawn.size);
        screen.Bind();
        isDepthClear = false;
        if (ClearsToBlack()) ClearDepth(kBlack);
        for (const CameraPlan& plan : plans) {
            DrawCamera(plan, plan.camera->background.WithAlpha(1), screen, part, isBeneathCopied);
        }
    }

    /// Draws the scene again in the parts only, each with what may reach into it.
    void DrawCameras(const Gl::SceneTarget& screen, std::span<const PixelRect> parts) {
        Begin();
        PrepareBeneath(screen.drawn.size);
        // The software rasteriser copies memory into the target only once it has drawn all that
        // it was sent for it, waking every one of its threads to do so. When the kept flats are
        // the first thing that every part is given, they go into all of the parts before anything
        // is drawn, when there is nothing to wait for.
        const bool isBeneathCopied = beneathPlan && beneath && beneathPlan == &plans.front();
        if (isBeneathCopied) {
            screen.Bind();
            for (const PixelRect& part : parts) CopyBeneath(part);
        }
        glEnable(GL_SCISSOR_TEST);
        for (const PixelRect& part : parts) {
            glScissor(part.x, part.y, part.width, part.height);
            DrawCameras(screen, &part, isBeneathCopied);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    void DrawToTexture(const CameraPlan& plan) {
        Begin();
        RenderTexture& texture = *plan.camera->targetTexture;
        const auto& target = sceneTargets.Get({texture.Width(), texture.Height()});
        target.Bind();
        ClearDepth(kClear);
        DrawCamera(plan, plan.camera->background, target);
        texture.SetPixels(Smoothed(target).Read());
    }

    void DrawCamera(const CameraPlan& plan, Color background, const Gl::SceneTarget& target,
                    const PixelRect* part = nullptr, bool isBeneathCopied = false) {
        const Camera& camera = *plan.camera;
        // The kept flats in place of the clear and of painting them.
        const bool isBeneath = &plan == beneathPlan && beneath;
        if (isBeneath) {
            if (!isBeneathCopied) {
                CopyBeneath(
                    part ? *part
                         : PixelRect{0, 0, target.drawn.size.width, target.drawn.size.height});
            }
            ClearDepth(std::nullopt);
        } else if (camera.clear == CameraClear::Color) {
            ClearDepth(background);
        } else if (camera.clear == CameraClear::Depth && !isDepthClear) {
            // Each full clear costs the software rasteriser a pass over every pixel.
            ClearDepth(std::nullopt);
        }
        if (part || isBeneath) {
            Paint(plan.list, plan.viewpoint, [&](size_t draw) {
                return !(isBeneath && plan.isFlat[draw]) &&
                       (!part || Overlap(plan.reaches.at(draw), *part));
            });
        } else {
            Paint(plan.list, plan.viewpoint);
        }
        for (const auto& [effect, passes] : plan.effects) {
            Guard([&] { Apply(passes, target); }, "ImageEffect");
            target.Bind();
            isDepthClear = false;
        }
    }

    /// Clears the bound target's depth, and its colour too when one is given.
    void ClearDepth(const std::optional<Color>& color) {
        Gl::Painter::Clear(color);
        isDepthClear = true;
    }

    void Apply(const std::vector<ImageEffect::Pass>& passes, const Gl::SceneTarget& target) {
        const PixelSize size = target.drawn.size;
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

    /// Into what is bound, over nothing or where the scene's own opaque picture was, using its
    /// stencil when it `hasStencil`.
    void Smooth(const Gl::SceneTarget& target, bool hasStencil = false) {
        const PixelSize size = target.drawn.size;
        const Vec4 step(1.0f / size.width, 1.0f / size.height, 0, 0);
        smoothing->SetVector("_Step", step);
        // The screen's picture is opaque, since its cameras clear it so and every blend keeps an
        // alpha of one, and a texture's is smoothed into a cleared picture: blending would only
        // give the same pixels at a greater cost.
        if (!hasStencil) return painter.Filter(target.drawn, smoothing, Blend::Replace);
        // The pixels without an edge first, each given this pass's mark in the stencil; the filter
        // then skips whole blocks of marked pixels before shading them. Each pass has a mark of
        // its own, so the marks of the passes before need no clearing, which would cost a pass
        // over the whole window, until the marks come round again.
        if (!isStencilKept || windowMark == LastMark()) {
            // Whole, or stale marks would stay outside the part; and with its depth, which
            // nothing reads: clearing the stencil alone would keep the depth that shares its
            // pixels.
            Unscissored([] {
                glClearStencil(0);
                glStencilMask(0xff);
                glDepthMask(GL_TRUE);
                glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            });
            windowMark = 0;
            isStencilKept = true;
        }
        ++windowMark;
        glStencilMask(0xff);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, windowMark, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        painter.Filter(target.drawn, flats, Blend::Replace, true);
        glStencilFunc(GL_NOTEQUAL, windowMark, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        painter.Filter(target.drawn, smoothing, Blend::Replace);
        glDisable(GL_STENCIL_TEST);
    }

    GLint LastMark() const { return (1 << std::min(stencilBits.value_or(0), 8)) - 1; }

    /// Draws `part` of the frame into what `bindDestination` binds, whose screen starts at
    /// `corner`. What lies beneath the first overlay that changed comes from a picture of its own
    /// when all that is painted before that overlay lies beneath it.
    void DrawPart(const Gl::SceneTarget& screen, const PixelRect& part, size_t changed,
                  const std::function<void()>& bindDestination, const PixelRect& corner,
                  bool hasStencil) {
        const auto& draws = overlays->draws.Draws();
        const Gl::ColorTarget* still =
            changed > 0 && LiesBeneath(changed) ? &StillLayers(screen, changed) : nullptr;
        bindDestination();
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x + part.x, corner.y + part.y, part.width, part.height);
        // The overlays from `first` that reach into the part; the others would be cut away whole.
        const auto reachesPart = [&](size_t first) {
            return
                [&, first](size_t i) { return Overlap(overlays->marks.at(first + i).reach, part); };
        };
        if (still) {
            painter.Filter(*still, copy);
            Paint(Part(changed, draws.size()), OverlayViewpoint(), reachesPart(changed));
        } else {
            stillLayers.reset();
            Smooth(screen, hasStencil);
            Paint(overlays->draws, OverlayViewpoint(), reachesPart(0));
        }
        glDisable(GL_SCISSOR_TEST);
    }

    /// Whether every pass of the overlays before `split` is painted before every other.
    bool LiesBeneath(size_t split) const {
        bool isAbove = false;
        for (const size_t draw : painter.PaintingOrder(overlays->draws, OverlayViewpoint())) {
            if (draw >= split) isAbove = true;
            if (draw < split && isAbove) return false;
        }
        return true;
    }

    /// The smoothed scene with the overlays before `split` over it, made again when any of that
    /// changed.
    const Gl::ColorTarget& StillLayers(const Gl::SceneTarget& screen, size_t split) {
        Fingerprint print;
        print.Add(sceneFingerprint);
        print.Add(screen.drawn.size);
        for (size_t i = 0; i < split; ++i) print.Add(overlays->marks[i].fingerprint);
        if (stillLayers && stillLayers->size == screen.drawn.size && stillPrint == print.Value())
            return *stillLayers;
        if (!stillLayers || stillLayers->size != screen.drawn.size)
            stillLayers.emplace(screen.drawn.size);
        BindCleared(*stillLayers);
        Smooth(screen);
        Paint(Part(0, split), OverlayViewpoint());
        stillPrint = print.Value();
        return *stillLayers;
    }

    /// The overlays from `first` up to `end`.
    DrawList Part(size_t first, size_t end) const {
        DrawList part;
        const auto& draws = overlays->draws.Draws();
        for (size_t i = first; i < std::min(end, draws.size()); ++i) part.Add(draws[i]);
        return part;
    }

    static Gl::Viewpoint OverlayViewpoint() {
        constexpr float kDepth = 10000;
        const Vec2 size = Screen::Size();
        return {.projection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kDepth, kDepth)};
    }

    void DrawOverlays() { Paint(overlays->draws, OverlayViewpoint()); }

    void Paint(const DrawList& list, const Gl::Viewpoint& viewpoint,
               const std::function<bool(size_t)>& isPainted = {}) {
        for (size_t i = 0; const Draw& draw : list.Draws()) {
            if (isPainted && !isPainted(i++)) continue;
            isDepthClear = false;
            ++statistics.draws;
            statistics.triangles +=
                (draw.mesh ? draw.mesh->Data().subMeshes.at(draw.subMesh) : draw.batch.indices)
                    .size() /
                3;
        }
        painter.Paint(list, viewpoint, isPainted);
    }

    struct TextureShown {
        uint64_t fingerprint = 0, revision = 0;
        bool operator==(const TextureShown&) const = default;
    };

    Gl::Painter painter;
    TargetPool<Gl::SceneTarget> sceneTargets;
    TargetPool<Gl::ColorTarget> effectTargets;
    std::vector<Ref<Drawable>> drawables;
    std::vector<CameraPlan> plans;
    std::optional<OverlayFrame> overlays;
    uint64_t sceneFingerprint = 0;
    std::vector<CameraFrame> cameraFrames;
    bool begun = false;
    std::optional<Shown> shown;
    /// The frame, while only parts of it are drawn again.
    std::optional<Gl::ColorTarget> kept;
    /// What lies beneath the overlays that change, while only they do.
    std::optional<Gl::ColorTarget> stillLayers;
    uint64_t stillPrint = 0;
    std::map<const Camera*, TextureShown> texturesShown;
    std::shared_ptr<Material> copy = std::make_shared<Material>("unlit");
    std::shared_ptr<Material> smoothing = std::make_shared<Material>("smooth_edges");
    std::shared_ptr<Material> flats = std::make_shared<Material>("smooth_flats");
    /// The picture of the flats that a camera paints first, over its clear colour, and what they
    /// were.
    struct Beneath {
        explicit Beneath(PixelSize size) : picture(size) {}
        Gl::ColorTarget picture;
        uint64_t print = 0;
    };
    std::optional<Beneath> beneath;
    /// The camera of this frame whose flats come from `beneath`, and their fingerprints in this
    /// frame and the one before.
    const CameraPlan* beneathPlan = nullptr;
    uint64_t beneathNow = 0, beneathBefore = 0;
    /// Whether the bound scene target's depth is as its last clear left it, nothing having been
    /// drawn since: a camera that clears only depth then has nothing to clear.
    bool isDepthClear = false;
    /// The bits of the window's stencil, once they have been asked.
    std::optional<GLint> stencilBits;
    /// The mark that the last smoothing of the window gave its pixels without an edge; while
    /// `isStencilKept`, no other pixel of the window's stencil holds that mark or a later one.
    GLint windowMark = 0;
    bool isStencilKept = false;
    const bool inSoftware = Gl::DrawsInSoftware();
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

void ShowCamerasOnlyWithin(const PixelRect& visible) {
    TheCompositor().camerasVisible = {visible, Time::Frame()};
}

FrameStatistics DrawFrame(const PixelRect& viewport, const Color& bars, WindowPicture backdrop) {
    Compositor& compositor = TheCompositor();
    if (PixelSize{viewport.width, viewport.height} ==
        PixelSize{Screen::Width(), Screen::Height()}) {
        compositor.DrawWindow(viewport, bars, backdrop);
    } else {
        const Gl::ColorTarget& screen = compositor.DrawScreenToTarget();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        Gl::Painter::ClearColor(bars);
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
