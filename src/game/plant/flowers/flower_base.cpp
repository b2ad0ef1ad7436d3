/*
 * Runs a grown flower through its timed reactions and, for kinds that change colour, sweeps a new
 * texture over the old one. Growing, touching and watering all pass through BeginReaction, which
 * clears the two flags that OnFrame sets again near the end. The pot is told a second before the
 * flower turns idle and can be touched again. The lengths are saved at the first run, because the
 * countdowns use up the fields that held them.
 */
#include "game/plant/flowers/flower_base.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/texture.h"
#include "game/plant/cans/sprinkler.h"
#include "game/plant/pello/pello_flower_control.h"
#include "game/plant/pot/flower_control.h"
#include "game/plant/stagecraft.h"

using namespace Engine;
using namespace Vodevez3::FlowerScene;

namespace {

constexpr float kReportsEarlyBy = 1;
constexpr std::string_view kBlend = "_Indentity";
constexpr float kAllOld = 1.5f;
constexpr float kAllNew = 0.1f;
constexpr float kBlendTime = 2.5f;

} // namespace

void FlowerBase::Describe(TypeBuilder<FlowerBase>& type) {
    type.Field("nowFlowerData", &FlowerBase::nowFlowerData)
        .Field("playTime1", &FlowerBase::playTime1)
        .Field("playTime2", &FlowerBase::playTime2);
}

Ref<FlowerControl> FlowerBase::Pot() const {
    return Owner()->GetComponentInParent<FlowerControl>();
}

void FlowerBase::OnFirstRun() {
    anima = GetComponent<Animator>();
    Time1 = playTime1;
    Time2 = playTime2;
    PlayFirstReaction();
}

void FlowerBase::OnFrame() {
    if (isIdle || Time1 == 0) return;
    playTime1 -= Time::Delta();
    playTime2 -= Time::Delta();
    // The longer countdown rules. With lengths of 4 and 6 the first run lasts 6 seconds and the
    // pot is told at about 5; a later touch zeroes the second, so it lasts 4.
    const float timeLeft = std::max(playTime1, playTime2);
    if (timeLeft < 0) isIdle = true;
    if (timeLeft < kReportsEarlyBy && !std::exchange(isPlayAnimaOver, true))
        Pot()->OnCompleteAnima();
}

void FlowerBase::OnPointerDown(const PointerEvent&) {
    if (!anima || !isIdle || !PelloFlowerControl::Ins()->isCanInteract || IsMultiTouch()) return;
    PelloFlowerControl::Ins()->StopPelloSound(false);
    playTime1 = Time1;
    playTime2 = 0;
    PlayFirstReaction();
    Sprinkler::Ins()->MoveSprikler(true);
}

void FlowerBase::PlayFirstReaction() {
    BeginReaction(1);
    PlayAnima1();
    Pot()->FlowerPlayAnima1();
}

void FlowerBase::SprinklerFlower() {
    playTime1 = 0;
    playTime2 = Time2;
    BeginReaction(2);
    PlayAnima2();
}

void FlowerBase::BeginReaction(int reaction) {
    isIdle = isPlayAnimaOver = false;
    for (const auto& key : FlowerData::ReactionSounds(nowFlowerData.flowerKind, reaction))
        Sound(key);
}

void FlowerBase::TriggerAnima1() { anima->SetTrigger("flowerPlay1"); }

void FlowerBase::TriggerAnima2() { anima->SetTrigger("flowerPlay2"); }

void ColorChangingFlower::Describe(TypeBuilder<ColorChangingFlower>& type) {
    type.Base<FlowerBase>()
        .Field("colorTexture", &ColorChangingFlower::colorTexture)
        .Field("mainMesh", &ColorChangingFlower::mainMesh);
}

void ColorChangingFlower::ChangeColor(std::size_t materialIndex, float blendFrom) {
    const int count = static_cast<int>(colorTexture.size());
    int index = Random::Range(0, count);
    // Steps past the present colour, and the next line wraps the step: with 4 colours, drawing 3
    // while 3 is showing gives 4, which becomes 0.
    if (index == oldColorIndex) ++index;
    oldColorIndex = index < count ? index : 0;

    const auto material = mainMesh->OwnMaterials().at(materialIndex);
    material->SetMainTexture(colorTexture.at(oldColorIndex));
    material->SetFloat(kBlend, kAllOld);
    if (std::exchange(isStart, false)) {
        material->SetTexture("_SecondTex", material->MainTexture());
    } else {
        Sound("CJ05_10植物升级特效");
        StartRoutine(Blend(material, blendFrom));
    }
}

Routine ColorChangingFlower::Blend(std::shared_ptr<Material> material, float from) {
    // Falls by `from` / 2.5 a second: 0.7 loses 0.28 a second and reaches 0.1 after about 2.1
    // seconds.
    for (float value = from; value > kAllNew; value -= from * Time::Delta() / kBlendTime) {
        material->SetFloat(kBlend, value);
        co_await NextFrame();
    }
    co_await Seconds(0.1f);
    // With the new texture in both slots, going back to the starting blend value shows no change,
    // and the next ChangeColor finds its old colour in the second slot.
    material->SetTexture("_SecondTex", material->MainTexture());
    material->SetFloat(kBlend, kAllOld);
}
