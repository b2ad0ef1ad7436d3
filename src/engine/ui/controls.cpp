/*
 * Turns pointer events into movement and calls. A button's press and a list's drag are only noted
 * by the events and carried out by the frame methods, while clicks and slider changes take effect
 * at once. The button shows its dip through the canvas's walk, as a branch effect; the slider and
 * the list move anchors and positions instead.
 */
#include "engine/ui/controls.h"

#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr float kDipTime = 0.05f;
constexpr float kRiseTime = 0.15f;
/// The share of a list's speed that is left after gliding for a second.
constexpr float kGlideKept = 0.1f;
/// Seconds over which the speed of a drag is averaged.
constexpr float kSpeedMemory = 0.08f;

// Takes the calls by value, so a call that changes the control's list does not upset the loop.
void InvokeAll(std::vector<MethodCall> calls) {
    for (const MethodCall& call : calls) call.Invoke();
}

} // namespace

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("onClick", &Button::clickCalls)
        .Field("interactable", &Button::interactable)
        .Field("pressedScale", &Button::pressedScale)
        .Field("pressedTint", &Button::pressedTint);
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Owner());
}

void Button::OnPointerDown(const PointerEvent&) { isHeld = IsInteractable(); }
void Button::OnPointerUp(const PointerEvent&) { isHeld = false; }

void Button::OnPointerClick(const PointerEvent&) {
    // Asked again here, as the button may have been locked since the press.
    if (IsInteractable()) Click();
}

void Button::Click() {
    InvokeAll(clickCalls);
    onClick();
}

void Button::Affect(BranchLook& look) const {
    if (dip == 0) return;
    const float scale = Lerp(1, pressedScale, dip);
    // Scales about the button's own position: at 100 with scale 0.92 the shift is 8, and 8 + 92 is
    // 100 again.
    look.warp *= ComposeMatrix(Owner()->Position() * (1 - scale), kNoRotation, Vec3(scale));
    look.tint = look.tint * Lerp(kWhite, pressedTint, dip);
}

void Button::OnFrame() {
    // The negative time makes the dip fall: a frame of 0.01 s adds 0.2 while held and takes off
    // about 0.07 afterwards.
    dip = Clamp01(dip + Time::UnscaledDelta() / (isHeld ? kDipTime : -kRiseTime));
}

void Button::OnDisable() {
    isHeld = false;
    dip = 0;
}

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::changeCalls);
}

void Slider::SetValue(float wanted) {
    // `fmax` and `fmin` pass over a NaN, which therefore ends up as `minValue`.
    const float allowed = std::fmin(std::fmax(wanted, minValue), maxValue);
    // The value is stored before anyone is told, so a listener that sets the same value again
    // stops here.
    if (std::exchange(value, allowed) == allowed) return;
    Show();
    InvokeAll(changeCalls);
    onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const auto point = ScreenToLocal(*Owner(), event.position, event.pressHit.camera);
    if (!point || !CanvasGroup::AllowsInteraction(Owner())) return;
    const Rect track = RectTransform::Of(Owner())->LocalRect();
    // On a track from -100 to 100, x 50 is a share of 0.75, or 7.5 in a range of 0 to 10.
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.x, track.Max().x, point->x)));
}

void Slider::Show() const {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->SetAnchorMax({share, fill->AnchorMax().y});
    if (handle) {
        handle->SetAnchorMin({share, handle->AnchorMin().y});
        handle->SetAnchorMax({share, handle->AnchorMax().y});
    }
}

void ScrollList::Describe(TypeBuilder<ScrollList>& type) {
    type.Field("content", &ScrollList::content)
        .Field("horizontal", &ScrollList::horizontal)
        .Field("vertical", &ScrollList::vertical);
}

void ScrollList::OnBeginDrag(const PointerEvent&) {
    isDragged = true;
    velocity = Vec2(0);
}

void ScrollList::OnDrag(const PointerEvent& event) {
    const auto from = ScreenToLocal(*Owner(), event.position - event.delta, event.pressHit.camera);
    const auto to = ScreenToLocal(*Owner(), event.position, event.pressHit.camera);
    // Adds up, as several drags may come before the next late frame.
    if (from && to) draggedWay += *to - *from;
}

void ScrollList::OnEndDrag(const PointerEvent&) { isDragged = false; }

void ScrollList::OnLateFrame() {
    const float step = Time::UnscaledDelta();
    // A step of zero would divide by zero below; the way dragged is kept for a later frame.
    if (!content || step <= 0) return;
    const Vec2 way = std::exchange(draggedWay, Vec2(0));
    // Motion that came just before the drag's end still counts as dragging.
    if (isDragged || way != Vec2(0)) {
        // A finger that rests before letting go brings the speed down, so the list does not glide.
        velocity = Lerp(velocity, way / step, step / kSpeedMemory);
        Scroll(way);
    } else {
        // The power makes the glide independent of the frame rate: two steps of 0.5 s keep 0.316
        // each, 0.1 together.
        velocity *= std::pow(kGlideKept, step);
        Scroll(velocity * step);
    }
}

void ScrollList::OnDisable() {
    isDragged = false;
    velocity = Vec2(0);
}

void ScrollList::Scroll(Vec2 way) {
    const Rect view = RectTransform::Of(Owner())->LocalRect();
    const Rect sheet = content->LocalRect();
    const Vec2 position = content->Owner()->LocalPosition();
    // Adds the content's local position to its rectangle, which supposes a direct child, neither
    // scaled nor turned.
    const Vec2 toLowEnd = view.Min() - (position + sheet.Min());
    const Vec2 toHighEnd = view.Max() - (position + sheet.Max());
    // With a view of 0 to 100 and a sheet of 0 to 300, x may move from -200 to 0. For a sheet of 0
    // to 60 the limits swap to 40 and 0, and the outer call decides: the low end for x, the high
    // end for y.
    const Vec2 allowed(std::min(std::max(way.x, toHighEnd.x), toLowEnd.x),
                       std::max(std::min(way.y, toLowEnd.y), toHighEnd.y));
    content->SetAnchoredPosition(content->AnchoredPosition() +
                                 allowed * Vec2(horizontal, vertical));
}

} // namespace Engine
