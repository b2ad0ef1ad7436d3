/*
 * Finds the lab's objects by name, its particles and colours by pipe, and works the beaker.
 * Look-ups check their index and answer null or nothing instead of reading past a list.
 * `SceneInit` resets the shared turn in `Manage` when it is created. `ObjectList::Get` and the
 * beaker's methods use their references unchecked, so the scene must have filled them in.
 */
#include "game/feedlab/legacy/lab/props.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/particles/particles.h"
#include "game/common/helpers/behaviour_extension.h"
#include "game/feedlab/legacy/lab/manage.h"

#include <algorithm>

namespace Vodevez3::PipeLab {
namespace {

using namespace Engine;

constexpr Color kPlainWater{0.7294118f, 1, 0.9137255f, 1};
constexpr float kRinseTime = 1;
constexpr Vec3 kOutOfSight(-1000, -1000, 0);

template <class T>
std::optional<T> EntryAt(const std::vector<T>& list, int index) {
    // A negative index such as `kNoPipe` counts as missing, just like one past the end.
    if (index < 0 || index >= std::ssize(list)) return std::nullopt;
    return list[index];
}

} // namespace

Tween TweenColor(Ref<Renderer> renderer, Color to, float seconds, const char* property) {
    // Fetched once and held by both functions below, so reading and writing stay on the same
    // material for the whole fade.
    const auto material = renderer->OwnMaterial();
    return Tweens::To(
        renderer, [=] { return material->GetColor(property); },
        [=](Color color) { material->SetColor(property, color); }, to, seconds);
}

void Restart(const Ref<Particles>& effect) {
    // Stopped first, so that an effect already playing is started anew.
    effect->Stop();
    effect->Play();
}

void ObjectMessage::Describe(TypeBuilder<ObjectMessage>& type) {
    type.Field("name", &ObjectMessage::name).Field("objects", &ObjectMessage::objects);
}

void ObjectList::Describe(TypeBuilder<ObjectList>& type) {
    type.Field("listMessage", &ObjectList::listMessage)
        .Field("particleMessage", &ObjectList::particleMessage);
}

Ref<SceneObject> ObjectList::GetStringOfObject(std::string_view name) const {
    // With duplicate names the first entry wins.
    const auto entry = std::ranges::find(listMessage, name, &ObjectMessage::name);
    return entry == listMessage.end() ? nullptr : entry->objects;
}

Ref<Particles> ObjectList::GetStringOfObject(int pipeId) const {
    return EntryAt(particleMessage, pipeId).value_or(nullptr);
}

void ColorConfiguration::Describe(TypeBuilder<ColorConfiguration>& type) {
    type.Field("colorChart", &ColorConfiguration::colorChart)
        .Field("colorChart1", &ColorConfiguration::colorChart1)
        .Field("pelloColorChart", &ColorConfiguration::pelloColorChart);
}

std::optional<Color> ColorConfiguration::GetColor(int firstPipe, int secondPipe) const {
    // A single pipe is read as that pipe twice: pipe 1 alone takes entry 1 x 3 + 1 = 4.
    if (secondPipe == kNoPipe) secondPipe = firstPipe;
    // Each pipe is checked by itself because a bad pair can still give a valid index: 0 and 4
    // would also land on entry 4, which belongs to 1 and 1.
    if (!IsPipe(firstPipe) || !IsPipe(secondPipe)) return std::nullopt;
    return GetColorByIndex(firstPipe * kPipeCount + secondPipe);
}

std::optional<Color> ColorConfiguration::GetWaterColor(int pipe) const {
    return EntryAt(colorChart1, pipe);
}

std::optional<Color> ColorConfiguration::GetColorByIndex(int index) const {
    return EntryAt(colorChart, index);
}

std::optional<Color> ColorConfiguration::RandomColor() const {
    // An empty chart would otherwise ask for a range that ends at -1.
    if (pelloColorChart.empty()) return std::nullopt;
    return pelloColorChart[Random::Range(0, static_cast<int>(pelloColorChart.size()) - 1)];
}

void LabCup::Describe(TypeBuilder<LabCup>& type) {
    type.Field("liuqid", &LabCup::liuqid)
        .Field("oilWater", &LabCup::oilWater)
        .Field("smalloilwater", &LabCup::smalloilwater)
        .Method("Disappear", &LabCup::Disappear);
}

void LabCup::SetDefaultColor() {
    oilWater->Stop();
    // New bubbles take the plain colour at once, while the liquid needs `kRinseTime` to fade to
    // it.
    oilWater->SetStartColor(kPlainWater);
    TweenColor(liuqid, kPlainWater, kRinseTime);
}

void LabCup::SetOilBubbles(float seconds) {
    // Small bubbles give way to the large ones, which the timer below stops again.
    smalloilwater->Stop();
    Restart(oilWater);
    ::BehaviourExtension::InvokeWaitForSeconds(
        this, [this] { oilWater->Stop(); }, seconds);
}

// The name is taken by value and copied into the callback, since the caller's string may be gone
// when the delay ends.
void LabCup::PlayAnimator(std::string name, float delay) {
    ::BehaviourExtension::InvokeWaitForSeconds(
        this, [this, name] { GetComponent<Animator>()->Play(name); }, delay);
}

void HideCup::Describe(TypeBuilder<HideCup>& type) {
    type.Field("cup", &HideCup::cup)
        .Field("water", &HideCup::water)
        .Method("SetCupHide", &HideCup::SetCupHide);
}

void HideCup::OnCreate() {
    SingletonTwo::OnCreate();
    // Noted at creation, before any hiding, as the place to which "true" returns the object.
    originPosition = Owner()->Position();
}

// Moves the object instead of deactivating it, so it stays active while out of sight. Any other
// text leaves it where it is.
void HideCup::SetCupHide(const std::string& isShown) {
    if (isShown == "false") Owner()->SetPosition(kOutOfSight);
    if (isShown == "true") Owner()->SetPosition(originPosition);
}

void SceneInit::OnCreate() { Manage::InitParameter(); }

} // namespace Vodevez3::PipeLab
