/*
 * Gives each kind of flower what goes with its two reactions. FlowerBase decides when: it calls
 * PlayAnima1 or PlayAnima2, which set off the clip and leave later beats to routines and delayed
 * calls. Props that must vanish near the end are watched in OnFrame against the base's countdowns,
 * with a flag that lets it happen once. The base's OnFirstRun already plays a reaction, so
 * whatever that needs is prepared before calling it.
 */
#include "game/plant/flowers/flowers.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/tween.h"
#include "game/plant/pot/flower_control.h"
#include "game/plant/stagecraft.h"

using namespace Engine;
using namespace Vodevez3::FlowerScene;

// The times in this file are beats of the clips in art/plant/flowers.py.

void ManEaterFlower::Describe(TypeBuilder<ManEaterFlower>& type) {
    type.Base<FlowerBase>()
        .Field("cangYing", &ManEaterFlower::cangYing)
        .Field("fly", &ManEaterFlower::fly)
        .Field("effectKouShui", &ManEaterFlower::effectKouShui)
        .Field("effectLove", &ManEaterFlower::effectLove)
        .Method("EnterIdleAnim", &ManEaterFlower::EnterIdleAnim);
}

void ManEaterFlower::OnFirstRun() {
    fly->SetActive(false);
    FlowerBase::OnFirstRun();
    TintAll(cangYing, kInvisible);
}

void ManEaterFlower::OnFrame() {
    FlowerBase::OnFrame();
    // The countdown is tested first, so `isDo` is used up only once less than a second is left.
    if (playTime2 < 1 && !std::exchange(isDo, true)) TintAll(cangYing, kInvisible);
}

void ManEaterFlower::PlayAnima1() {
    TriggerAnima1();
    effectKouShui->Play();
    effectLove->Play();
}

void ManEaterFlower::PlayAnima2() {
    fly->SetActive(true);
    isDo = false;
    TintAll(cangYing, kWhite);
    TriggerAnima2();
}

void PeaShooter::Describe(TypeBuilder<PeaShooter>& type) {
    type.Base<ColorChangingFlower>()
        .Field("sphere", &PeaShooter::sphere)
        .Field("effect", &PeaShooter::effect)
        .Field("hitEffect", &PeaShooter::hitEffect)
        .Field("hitTime", &PeaShooter::hitTime)
        .Field("shootEffect", &PeaShooter::shootEffect)
        .Field("shootTime", &PeaShooter::shootTime);
}

void PeaShooter::OnFirstRun() {
    ChangeColor();
    FlowerBase::OnFirstRun();
}

void PeaShooter::OnFrame() {
    FlowerBase::OnFrame();
    if (playTime1 < 1.5f && !std::exchange(isDo, true)) ShowPeas(false);
}

void PeaShooter::PlayAnima1() {
    isDo = false;
    ShowPeas(true);
    TriggerAnima1();
    StartRoutine(Hit());
    StartRoutine(Shoot());
}

void PeaShooter::PlayAnima2() {
    // `isDo` is still set from the first reaction and stays so; cleared here, it would let OnFrame
    // hide the peas on the next frame, because watering puts `playTime1` at 0.
    ShowPeas(true);
    TriggerAnima2();
    effect->Play();
    ChangeColor();
    CallLater(5, [this] { ShowAndPlay(shootEffect); });
}

void PeaShooter::ChangeColor() {
    ColorChangingFlower::ChangeColor(1, 0.7f);
    // Must follow the call above, which draws the new `oldColorIndex`. With the same texture in
    // both slots, the peas take the colour at once, without a sweep.
    for (const auto& pea : sphere) {
        pea->OwnMaterial()->SetMainTexture(colorTexture.at(oldColorIndex));
        pea->OwnMaterial()->SetTexture("_SecondTex", colorTexture.at(oldColorIndex));
    }
}

void PeaShooter::ShowPeas(bool isShown) {
    for (const auto& pea : sphere) pea->SetEnabled(isShown);
}

Routine PeaShooter::Hit() {
    // The waits add up: 1 and then 0.5 hit at 1 and 1.5 seconds. `hitEffect` needs an entry for
    // each wait, or `at` throws.
    for (std::size_t hit = 0; hit < hitTime.size(); ++hit) {
        co_await Seconds(hitTime[hit]);
        Sound("CJ05_09豌豆打佩洛");
        hitEffect.at(hit)->Play();
    }
}

Routine PeaShooter::Shoot() {
    for (const float wait : shootTime) {
        co_await Seconds(wait);
        shootEffect->Play();
    }
}

void Cactus::Describe(TypeBuilder<Cactus>& type) {
    type.Base<FlowerBase>()
        .Field("cactusFlower", &Cactus::cactusFlower)
        .Field("effect", &Cactus::effect)
        .Field("flowerEffect", &Cactus::flowerEffect)
        .Field("IMangryEffect", &Cactus::IMangryEffect);
}

void Cactus::OnFirstRun() {
    material = cactusFlower->OwnMaterials().at(1);
    // Hidden before the first reaction plays. The first watering turns it white for good, so later
    // tantrums keep the blossom.
    material->SetMainColor(kInvisible);
    FlowerBase::OnFirstRun();
}

void Cactus::PlayAnima1() {
    TriggerAnima1();
    Sound("CJ05_11仙人掌甩刺", 1.5f);
    ShowAndPlay(IMangryEffect);
}

void Cactus::PlayAnima2() {
    CallLater(0.07f, [this] { late(); }); // By then the clip has shrunk the blossom to a bud.
    // The first watering grows the blossom, with its sound and effect. Later ones find the flag
    // set and fade straight into the named state.
    if (std::exchange(isHaveFlower, true)) {
        anima->CrossFade("反馈2", 0.1f, 0, 0.1f);
    } else {
        Sound("CJ05_12仙人掌长花");
        TriggerAnima2();
        effect->Play();
    }
    flowerEffect->Play();
}

void Cactus::late() { material->SetMainColor(kWhite); }

void Clover::Describe(TypeBuilder<Clover>& type) {
    type.Base<FlowerBase>().Field("effect", &Clover::effect);
}

void Clover::PlayAnima2() {
    TriggerAnima2();
    effect->Play();
    StartRoutine(FlyAway());
}

Routine Clover::FlyAway() {
    co_await Seconds(9);
    // The pot is looked up through the owner, so it is told before the owner is destroyed.
    Pot()->OnCompleteAnima();
    Destroy(Owner());
}

void Nicotiana::Describe(TypeBuilder<Nicotiana>& type) {
    type.Base<ColorChangingFlower>()
        .Field("boomEffect", &Nicotiana::boomEffect)
        .Field("effectDowm", &Nicotiana::effectDowm)
        .Field("changeColorEffect", &Nicotiana::changeColorEffect)
        .Field("huaFenEffect", &Nicotiana::huaFenEffect);
}

void Nicotiana::OnFirstRun() {
    // PlayAnima1 picks its effect by `oldColorIndex`, and the base's first run plays it, so the
    // colour must be drawn first.
    ChangeColor();
    FlowerBase::OnFirstRun();
}

void Nicotiana::PlayAnima1() {
    TriggerAnima1();
    ShowAndPlay(huaFenEffect.at(oldColorIndex));
}

void Nicotiana::PlayAnima2() {
    TriggerAnima2();
    ChangeColor();
    CallLater(1, [this] { LateEffect(); });
    StartRoutine(Fireworks());
    Sound("CJ05_15烟花草放烟花");
}

void Nicotiana::ChangeColor() { ColorChangingFlower::ChangeColor(0, 1.5f); }

void Nicotiana::LateEffect() { ShowAndPlay(changeColorEffect); }

Routine Nicotiana::Fireworks() {
    // Bursts come at 1, 3.2 and 3.6 seconds, `effectDowm` at 2. Its index is read only then, after
    // PlayAnima2 has changed the colour, so it matches the new one.
    co_await Seconds(1);
    ShowAndPlay(boomEffect);
    co_await Seconds(1);
    ShowAndPlay(effectDowm.at(oldColorIndex));
    co_await Seconds(1.2f);
    boomEffect->Play();
    co_await Seconds(0.4f);
    boomEffect->Play();
}

void Corn::Describe(TypeBuilder<Corn>& type) {
    type.Base<FlowerBase>()
        .Field("material", &Corn::material)
        .Field("boomEffect", &Corn::boomEffect)
        .Field("backEffect", &Corn::backEffect)
        .Field("popcorn", &Corn::popcorn)
        .Method("EnterNewAnim", &Corn::EnterNewAnim)
        .Method("ExitNewAnim", &Corn::ExitNewAnim);
}

void Corn::OnFrame() {
    FlowerBase::OnFrame();
    // With a second reaction of 8 seconds the fade starts at 6.5 and is over at 7. PlayAnima1 sets
    // the flag, which keeps the first run's `playTime2` countdown from starting a fade.
    if (playTime2 >= 1.5f || std::exchange(isDoAnima1, true)) return;
    Tweens::To(
        this, [this] { return material->MainColor(); },
        [this](Color color) { material->SetMainColor(color); }, kInvisible, 0.5f);
}

void Corn::PlayAnima1() {
    isDoAnima1 = true;
    // An earlier fade leaves the shared material invisible, so both reactions restore it first.
    material->SetMainColor(kWhite);
    TriggerAnima1();
    StartRoutine(Burst());
    Sound("CJ05_13玉米变成爆米花", 2.4f);
    Sound("CJ05_14爆米花变回玉米", 8.5f);
    Sound("DZ05_27玉米大笑-1", 10);
}

void Corn::PlayAnima2() {
    isDoAnima1 = false;
    material->SetMainColor(kWhite);
    TriggerAnima2();
    CallLater(7, [this] { popcorn->SetActive(false); });
}

Routine Corn::Burst() {
    co_await Seconds(3);
    boomEffect->Play();
    co_await Seconds(6);
    backEffect->Play();
}
