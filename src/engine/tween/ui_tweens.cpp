/*
 * Builds tweens for anchored positions, colours and opacity in the interface. Positions go through
 * the getter and setter of RectTransform, while colours and alpha are written straight into the
 * member; in both cases the owner is also the target, so the tween ends with it.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/ui/graphic.h"

namespace Engine::Tweens {
namespace {

/// `member` lies inside `owner`, which the tween does not outlive.
template <class T>
Tween DriveMember(Ref<Object> owner, T& member, T to, float seconds) {
    // The getter returns a copy, so the start value stays fixed while the setter overwrites the
    // member.
    return To(
        owner, [&member] { return member; }, [&member](T value) { member = value; }, to, seconds);
}

} // namespace

Tween MoveAnchored(Ref<RectTransform> rect, Vec2 to, float seconds) {
    return To(
        rect, [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 value) { rect->SetAnchoredPosition(value); }, to, seconds);
}

Tween MoveAnchored(Ref<RectTransform> rect, Axis axis, float to, float seconds) {
    // Thrown at the call, before a tween exists; Z would index past the two components.
    if (axis == Axis::Z) throw ArgumentError("an anchored position has no depth");
    const int i = static_cast<int>(axis);
    const auto set = [rect, i](float value) {
        // Reads the position afresh on every step, so the other coordinate stays free for another
        // tween.
        Vec2 position = rect->AnchoredPosition();
        position[i] = value;
        rect->SetAnchoredPosition(position);
    };
    return To(
        rect, [rect, i] { return rect->AnchoredPosition()[i]; }, set, to, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
    return DriveMember(graphic, graphic->color, to, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    // Touches alpha alone, whereas Tint writes the whole colour, alpha included.
    return DriveMember(graphic, graphic->color.a, alpha, seconds);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return DriveMember(group, group->alpha, alpha, seconds);
}

} // namespace Engine::Tweens
