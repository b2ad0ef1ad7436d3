/*
 * Ties each tweener to the thing it moves. The base decides when a step happens; the overrides
 * here are its two ends: `PreStart` finds the target and usually hands over its present value as
 * the starting value, and `PostCurrentValueCalculation` writes the computed channels back. The
 * writers that move something first ask `Current`, which is empty while there are too few
 * channels, and then check their target, so either gap skips the write and the clock runs on. The
 * shader tweener also picks its setter by the type that its last `Init` call chose. The timeline
 * writes no value and fires actions from the percentage instead.
 */
#include "game/common/tween/typed_tweeners.h"

#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_image.h"

namespace Krell::Tween {
namespace {

using namespace Engine;
using Self = KrellTweenBase::Self;

// Colour channels are multiplied by this when read and divided by it when written, so a channel
// value of 51 is stored as 51 / 255 = 0.2.
constexpr float kFullChannel = 255;

/// In the order of `LayoutElementTweenTarget`.
constexpr std::pair<const char*, float LayoutElement::*> kLayoutSizes[] = {
    {"MinWidth", &LayoutElement::minWidth},
    {"MinHeight", &LayoutElement::minHeight},
    {"PreferredWidth", &LayoutElement::preferredWidth},
    {"PreferredHeight", &LayoutElement::preferredHeight},
    {"FlexibleWidth", &LayoutElement::flexibleWidth},
    {"FlexibleHeight", &LayoutElement::flexibleHeight},
};

} // namespace

// Lists the concrete tweeners only. The base and the templates between stay out, since they leave
// `PreStart` pure virtual or serve only to be derived from.
void RegisterTweeners(Module& module) {
    module.Add<KrellTweenPosition, KrellTweenRotation, KrellTweenScale, KrellTweenWorldPosition,
               KrellTweenWorldRotation, KrellTweenUIAnchoredPosition, KrellTweenUICanvasGroup,
               KrellTweenUIColor, KrellTweenUIImageFilledRate, KrellTweenUILayoutElement,
               KrellTweenCameraFieldOfView, KrellTweenUV, KrellTweenShader, KrellTweenEmpty>();
}

void KrellTweenUIAnchoredPosition::PreStart() {
    const auto rect = targetTransform->GetComponent<RectTransform>();
    // Without a `RectTransform` the run still gets its two channels, starting from (0, 0).
    // `targetTransform` is used unchecked here, so it must be set before this runs.
    StartWith(rect ? rect->AnchoredPosition() : Vec2(0));
}

void KrellTweenUIAnchoredPosition::PostCurrentValueCalculation() {
    // Looked up at every step instead of being kept from `PreStart`, so a change of target during
    // the run is followed.
    const auto rect = targetTransform ? targetTransform->GetComponent<RectTransform>() : nullptr;
    if (const auto value = Current(); value && rect) rect->SetAnchoredPosition(*value);
}

void KrellTweenUICanvasGroup::Describe(TypeBuilder<KrellTweenUICanvasGroup>& type) {
    // The member pointer picks this class's own field, so the canvas group is described here and
    // not the scene object of the base.
    type.Base<KrellTweenBase>().Field("targetTransform", &KrellTweenUICanvasGroup::targetTransform);
}

void KrellTweenUICanvasGroup::PreStart() {
    StartWith(targetTransform ? targetTransform->alpha : 0);
}

void KrellTweenUICanvasGroup::PostCurrentValueCalculation() {
    // The value is written as it comes, with no clamp, so a curve that overshoots its end also
    // overshoots here.
    if (const auto value = Current(); value && targetTransform) targetTransform->alpha = *value;
}

void KrellTweenUIColor::PreStart() {
    graphic = targetTransform->GetComponent<Graphic>();
    // Scaled up so that the starting value is in the same 0 to 255 unit as the from and to values
    // it may be combined with.
    StartWith(graphic ? graphic->color.ToVec4() * kFullChannel : Vec4(0));
}

void KrellTweenUIColor::PostCurrentValueCalculation() {
    if (const auto value = Current(); value && graphic)
        graphic->color = Color::FromVec4(*value / kFullChannel);
}

void KrellTweenUIImageFilledRate::Describe(TypeBuilder<KrellTweenUIImageFilledRate>& type) {
    type.Base<KrellTweenBase>().Field("targetImage", &KrellTweenUIImageFilledRate::targetImage);
}

Ref<KrellTweenUIImageFilledRate>
KrellTweenUIImageFilledRate::SetTargetImage(Ref<SpriteImage> image) {
    // Both fields are set together so that they name the same object. `image` is dereferenced, so
    // it must not be null.
    targetTransform = image->Owner();
    targetImage = image;
    return this;
}

void KrellTweenUIImageFilledRate::OnCreate() {
    if (!targetTransform) targetTransform = Owner();
    // A found image replaces `targetImage`; one that was set earlier stays only when the object
    // has no `SpriteImage`.
    if (const auto image = targetTransform->GetComponent<SpriteImage>()) targetImage = image;
}

void KrellTweenUIImageFilledRate::PreStart() {
    if (targetImage) SetStartingValue(targetImage->fillAmount);
}

void KrellTweenUIImageFilledRate::PostCurrentValueCalculation() {
    if (const auto value = Current(); value && targetImage) targetImage->fillAmount = *value;
}

void Describe(TypeBuilder<LayoutElementTweenTarget>& type) {
    for (int value = 0; const auto& size : kLayoutSizes) {
        // The row number becomes the enumerator's value: the third row, "PreferredWidth", is
        // registered as 2. Moving a row would therefore pair names with the wrong enumerators.
        type.Enumerator(size.first, static_cast<LayoutElementTweenTarget>(value++));
    }
}

void KrellTweenUILayoutElement::Describe(TypeBuilder<KrellTweenUILayoutElement>& type) {
    type.Base<KrellTweenBase>().Field("target", &KrellTweenUILayoutElement::target);
    type.Field("layoutTweenTarget", &KrellTweenUILayoutElement::layoutTweenTarget);
}

Ref<KrellTweenUILayoutElement>
KrellTweenUILayoutElement::SetLayoutElementTweenTarget(LayoutElementTweenTarget size) {
    layoutTweenTarget = size;
    return this;
}

void KrellTweenUILayoutElement::OnCreate() {
    // A target that is already set wins over the element on the tweener's own object.
    if (!target) target = GetComponent<LayoutElement>();
}

float* KrellTweenUILayoutElement::ChosenSize() const {
    // The cast to an unsigned type turns a negative value into a huge one, so the single
    // comparison below rejects both ends: -1 and 6 each give null.
    const auto index = static_cast<std::size_t>(layoutTweenTarget);
    return target && index < std::size(kLayoutSizes) ? &((*target).*kLayoutSizes[index].second)
                                                     : nullptr;
}

void KrellTweenUILayoutElement::PreStart() {
    if (const float* size = ChosenSize()) SetStartingValue(*size);
}

void KrellTweenUILayoutElement::PostCurrentValueCalculation() {
    // The pointer is fetched anew at each step and never stored, so a change of
    // `layoutTweenTarget` during a run moves the other size from the next step on.
    if (const auto value = Current(); value && ChosenSize()) *ChosenSize() = *value;
}

Ref<KrellTweenCameraFieldOfView> KrellTweenCameraFieldOfView::SetCamera(Ref<Camera> cam) {
    targetCamera = cam;
    return this;
}

// This assigns without looking at the old value, even when no camera is found, so `SetCamera` must
// come after creation to have a lasting effect.
void KrellTweenCameraFieldOfView::OnCreate() { targetCamera = GetComponent<Camera>(); }

void KrellTweenCameraFieldOfView::PreStart() {
    if (targetCamera) SetStartingValue(targetCamera->fieldOfView);
}

void KrellTweenCameraFieldOfView::PostCurrentValueCalculation() {
    if (const auto value = Current(); value && targetCamera) targetCamera->fieldOfView = *value;
}

void KrellTweenUV::Describe(TypeBuilder<KrellTweenUV>& type) {
    type.Base<KrellTweenBase>().Field("material", &KrellTweenUV::material);
    type.Field("textureName", &KrellTweenUV::textureName);
}

Ref<KrellTweenUV> KrellTweenUV::SetTextureName(std::string name) {
    textureName = std::move(name);
    return this;
}

void KrellTweenUV::PreStart() {
    // The material is read only when the run is to start from its present scale.
    if (material && useCurrentValueAsStartingValue)
        SetStartingValue(material->GetTextureScale(textureName));
}

void KrellTweenUV::PostCurrentValueCalculation() {
    const auto scale = Current();
    if (!scale || !material) return;
    material->SetTextureScale(textureName, *scale);
    // Keeps the texture's centre in place. Scale 2 gives offset -0.5, covering -0.5 to 1.5; scale
    // 0.5 gives 0.25, covering 0.25 to 0.75. Both ranges are centred on 0.5.
    material->SetTextureOffset(textureName, (1.0f - *scale) / 2.0f);
}

void KrellTweenShader::Describe(TypeBuilder<KrellTweenShader>& type) {
    type.Base<KrellTweenBase>().Field("shaderVariableName", &KrellTweenShader::shaderVariableName);
    type.Field("targetMaterial", &KrellTweenShader::targetMaterial);
}

Self KrellTweenShader::Init(int from, int to, std::string name, float seconds, float delay,
                            bool autoStart, Action onEnd, bool destroyComponent,
                            bool destroyObject) {
    // The integer travels in the x channel as a float. The answer can be dropped, because both
    // ends have four channels and the base's null for unequal lengths cannot arise.
    InitVector4({from, 0, 0, 0}, {to, 0, 0, 0}, std::move(name), seconds, delay, autoStart,
                std::move(onEnd), destroyComponent, destroyObject);
    // Must follow the call above, which sets the type to `VECTOR4`.
    shaderVariableType = ShaderVariableType::INT;
    return this;
}

Self KrellTweenShader::InitFloat(float from, float to, std::string name, float seconds, float delay,
                                 bool autoStart, Action onEnd, bool destroyComponent,
                                 bool destroyObject) {
    InitVector4({from, 0, 0, 0}, {to, 0, 0, 0}, std::move(name), seconds, delay, autoStart,
                std::move(onEnd), destroyComponent, destroyObject);
    shaderVariableType = ShaderVariableType::FLOAT;
    return this;
}

Self KrellTweenShader::InitColor(Color from, Color to, std::string name, float seconds, float delay,
                                 bool autoStart, Action onEnd, bool destroyComponent,
                                 bool destroyObject) {
    // The colour goes in unscaled, unlike in `KrellTweenUIColor`, whose channels are multiplied by
    // 255.
    InitVector4(from.ToVec4(), to.ToVec4(), std::move(name), seconds, delay, autoStart,
                std::move(onEnd), destroyComponent, destroyObject);
    shaderVariableType = ShaderVariableType::COLOR;
    return this;
}

Self KrellTweenShader::InitVector4(Vec4 from, Vec4 to, std::string name, float seconds, float delay,
                                   bool autoStart, Action onEnd, bool destroyComponent,
                                   bool destroyObject) {
    // Name and type are stored before the base starts the run, so that they are in place for its
    // writes.
    shaderVariableName = std::move(name);
    shaderVariableType = ShaderVariableType::VECTOR4;
    return KrellTweenBaseFour::Init(from, to, seconds, delay, autoStart, std::move(onEnd),
                                    destroyComponent, destroyObject);
}

void KrellTweenShader::PreStart() {
    // When the target has no renderer, a `targetMaterial` that was set from outside is kept and
    // used.
    if (const auto renderer = targetTransform->GetComponent<Renderer>())
        targetMaterial = renderer->OwnMaterial();
}

void KrellTweenShader::PostCurrentValueCalculation() {
    const auto value = Current();
    if (!value || !targetMaterial) return;
    switch (shaderVariableType) {
    case ShaderVariableType::FLOAT: return targetMaterial->SetFloat(shaderVariableName, value->x);
    case ShaderVariableType::INT:
        // The cast cuts towards zero, so 2.9 is written as 2, and a run from 0 to 3 shows 3 only
        // once the channel reaches it.
        return targetMaterial->SetInt(shaderVariableName, static_cast<int>(value->x));
    case ShaderVariableType::COLOR:
        return targetMaterial->SetColor(shaderVariableName, Color::FromVec4(*value));
    case ShaderVariableType::VECTOR4: return targetMaterial->SetVector(shaderVariableName, *value);
    }
}

Ref<KrellTweenEmpty> KrellTweenEmpty::Init(float time, float delay,
                                           std::vector<KrellTweenEmptyEvent> eventList,
                                           bool autoStart) {
    // Both ends are 0 because nobody reads the value; only the clock and the percentage matter.
    KrellTweenBaseOne::Init(0, 0, time, delay, autoStart);
    return SetTargetEventList(std::move(eventList));
}

Ref<KrellTweenEmpty>
KrellTweenEmpty::SetTargetEventList(std::vector<KrellTweenEmptyEvent> eventList) {
    targetEventList = std::move(eventList);
    SortEvents();
    return this;
}

Ref<KrellTweenEmpty> KrellTweenEmpty::AddEvent(KrellTweenEmptyEvent tweenEvent) {
    targetEventList.push_back(std::move(tweenEvent));
    SortEvents();
    return this;
}

void KrellTweenEmpty::SortEvents() {
    // The firing loop looks only at the front, so the list must be in order. A NaN would break the
    // ordering that the sort requires; as infinity it goes last, where it holds up no other event.
    // The stable sort lets events at the same point fire in the order they were added.
    std::ranges::stable_sort(targetEventList, {}, [](const KrellTweenEmptyEvent& event) {
        return std::isnan(event.targetPercentage) ? INFINITY : event.targetPercentage;
    });
}

// The list is public and may have been filled without the setters, so it is sorted again before a
// run.
void KrellTweenEmpty::PreStart() { SortEvents(); }

void KrellTweenEmpty::PostCurrentValueCalculation() {
    const float percentage = GetCurrentPercentage();
    // Serves as the mark of this run: if an action moves the clock, the loop below stops.
    const float time = accumulatedTime;
    // An action may change the list, or start a new run to which this percentage does not belong.
    while (accumulatedTime == time && !targetEventList.empty() &&
           percentage > targetEventList.front().targetPercentage) {
        // The action is moved out and its entry erased before the call, because the action may add
        // events and so move the list's storage. With events at 0.25, 0.5 and 0.9 and a percentage
        // of 0.6, the first two fire in this step and the third stays.
        const Action action = std::move(targetEventList.front().eventAction);
        targetEventList.erase(targetEventList.begin());
        action();
    }
}

} // namespace Krell::Tween
