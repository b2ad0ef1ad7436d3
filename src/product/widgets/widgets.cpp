/*
 * Runs sprite animations, the opening and closing of windows, and a scale correction for tall
 * screens. `ImageAnimation::Play` picks an entry of `dataList` by name and shows its first sprite;
 * `OnFrame` then moves the current index towards the target index each time the countdown
 * `playTimeLeft` has run out. Pausing and resuming work through that same countdown. The windows
 * leave their timing to tweens, which report back through the callback they are given.
 */
#include "product/widgets/widgets.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/texture.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/sprite_image.h"

namespace Zandrel::Product {

using namespace Engine;

namespace {

// Taking a frame's time from infinity leaves infinity, so a countdown set to this never runs out
// until something else sets it.
constexpr float kFrozen = std::numeric_limits<float>::infinity();

} // namespace

void ImageAnimation::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("name", &Data::name).Field("sprites", &Data::sprites).Field("fps", &Data::fps);
}

void ImageAnimation::Describe(TypeBuilder<ImageAnimation>& type) {
    type.Field("dataList", &ImageAnimation::dataList);
    type.Field("autoPlayAnimName", &ImageAnimation::autoPlayAnimName);
    type.Field("autoPlayLoop", &ImageAnimation::autoPlayLoop);
}

void ImageAnimation::OnCreate() {
    image = GetComponent<SpriteImage>();
    // `Play` draws at once, so `image` must be set before it.
    if (!autoPlayAnimName.empty()) Play(autoPlayAnimName, false, autoPlayLoop);
}

void ImageAnimation::Show(const Data& animation, int index) {
    // `at` throws on an index outside the list, so an animation needs at least one sprite to be
    // played.
    image->sprite = animation.sprites.at(index);
}

void ImageAnimation::Play(const std::string& animName, bool reverse, bool shouldLoop) {
    const auto found = std::ranges::find(dataList, animName, &Data::name);
    if (found == dataList.end()) return;
    // A copy, so later edits to `dataList` do not reach the running animation. It must come before
    // the next lines, because `LastIndex` reads it.
    curAnimation = *found;
    curSpriteIndex = reverse ? LastIndex() : 0;
    tarSpriteIndex = reverse ? 0 : LastIndex();
    playFlag = reverse ? -1 : 1;
    Show(*curAnimation, curSpriteIndex);
    loop = shouldLoop;
    // The cast keeps this from being a whole-number division: 12 fps gives about 0.083 s, not 0.
    playTimeLeft = 1 / static_cast<float>(curAnimation->fps);
}

void ImageAnimation::OnFrame() {
    if (!curAnimation || (!loop && curSpriteIndex == tarSpriteIndex)) return;
    if (playTimeLeft > 0) {
        playTimeLeft -= Time::Delta();
        return;
    }
    // Adding instead of assigning carries the overshoot over: at 12 fps, -0.01 becomes about
    // 0.073.
    playTimeLeft += 1 / static_cast<float>(curAnimation->fps);
    if (curSpriteIndex != tarSpriteIndex) curSpriteIndex += playFlag;
    Show(*curAnimation, curSpriteIndex);
    // The index jumps back while the last sprite stays on screen, and the next step moves on
    // before it draws. Three sprites thus run 0, 1, 2, 1, 2.
    if (loop && curSpriteIndex == tarSpriteIndex) curSpriteIndex = playFlag > 0 ? 0 : LastIndex();
}

void ImageAnimation::Goto(const std::string& animName, int spriteIndex) {
    if (spriteIndex < 0) return;
    for (const Data& animation : dataList) {
        if (animation.name != animName) continue;
        if (spriteIndex >= std::ssize(animation.sprites)) return;
        loop = false;
        // `curAnimation` and its index stay as they were, so the sprite shown here does not become
        // the current one.
        playTimeLeft = kFrozen;
        Show(animation, spriteIndex);
    }
}

void ImageAnimation::Stop(bool removeAnimation) {
    // A plain stop keeps the animation, index and loop for `Play()` to take up. Removal forgets
    // them, yet the image keeps its last sprite.
    playTimeLeft = removeAnimation ? 0 : kFrozen;
    if (!removeAnimation) return;
    curAnimation.reset();
    curSpriteIndex = tarSpriteIndex = 0;
    loop = false;
}

bool ImageAnimation::IsEndOfCurAnimation() const {
    // With no animation this is true, and the test also keeps `LastIndex` from reading an empty
    // optional.
    return !curAnimation || curSpriteIndex == LastIndex();
}

void ProductBasicWindow::Describe(TypeBuilder<ProductBasicWindow>& type) {
    type.Base<Orvo::OrvoWindow>().Field("windowContent", &ProductBasicWindow::windowContent);
}

void ProductBasicWindow::PlayOpenAnimation(Action onComplete) {
    Tweens::Scale(windowContent, 1.0f, 0.35f).OnComplete(std::move(onComplete));
}

void ProductBasicWindow::PlayCloseAnimation(Action onComplete) {
    // An opening tween that is still running would pull the scale back towards 1 while this one
    // shrinks it.
    Tweens::Kill(windowContent);
    Tweens::Scale(windowContent, 0.0f, 0.25f).OnComplete(std::move(onComplete));
}

} // namespace Zandrel::Product

namespace Zandrel::Morrow {

void OutFit::Describe(Engine::TypeBuilder<OutFit>& type) {
    type.Field("rectTransform", &OutFit::rectTransform);
}

void OutFit::OnFirstRun() {
    const float ratio = Engine::Screen::Size().y / Engine::Screen::Size().x;
    Engine::Log::Error(fmt::format("--------------{}", ratio));
    // Takes height-to-width ratios between about 2.1 and 2.5. 2400 by 1080 gives 2.22 and is
    // narrowed; 1920 by 1080 gives 1.78 and is left alone.
    if (std::abs(ratio - 2.3f) < 0.2f) rectTransform->SetLocalScale({0.88f, 0.95f, 1});
}

} // namespace Zandrel::Morrow
