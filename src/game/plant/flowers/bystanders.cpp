/*
 * Lets three onlookers of the scene react to what FlowerControl announces: a shield and a
 * butterfly for the cactus, and a darkened screen for the Nicotiana. Each subscribes in OnFirstRun
 * and checks the kind of flower it is handed. Each also subscribes to an event that clears it
 * away, when a flower is created or the old props go.
 */
#include "game/plant/flowers/bystanders.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/graphic.h"
#include "game/plant/pot/flower_control.h"

using namespace Engine;

namespace {

constexpr float kShieldTime = 6.8f;
constexpr float kFlutterTime = 2;
constexpr Color kDusk{0, 0, 0, 0.5f};
constexpr float kDuskDelay = 1;
constexpr float kDuskFadeTime = 1;
constexpr float kDuskTime = 6;
constexpr float kDepthAboveDusk = 11;

} // namespace

void DunPai::OnFirstRun() {
    anima = Owner()->GetComponentInChildren<Animator>();
    // Hides the animator's object, so anima has to be found first.
    MoveOut();
    FlowerControl::Ins()->PlayAnimaton1.Add(this, &DunPai::PlayPelloAnima1);
    FlowerControl::Ins()->CreateFlowerAction.Add(this, &DunPai::MoveOut);
}

void DunPai::PlayPelloAnima1(FlowerData data) {
    if (data.flowerKind == FlowerKind::Cactus) {
        anima->Owner()->SetActive(true);
        anima->SetTrigger("Cactus1");
    }
    // Set for other flowers too, where it merely hides an object that is already hidden.
    CallLater(kShieldTime, [this] { MoveOut(); });
}

void DunPai::MoveOut() { anima->Owner()->SetActive(false); }

void Butterfly::Describe(TypeBuilder<Butterfly>& type) {
    type.Field("butterflyObj", &Butterfly::butterflyObj)
        .Field("startPoint", &Butterfly::startPoint);
}

void Butterfly::OnFirstRun() {
    // The butterfly is placed in the scene where it should end up. That place has to be read
    // before the next line moves it to its start.
    endPoint = butterflyObj->Position();
    butterflyObj->SetPosition(startPoint->Position());
    butterflyObj->SetActive(false);
    FlowerControl::Ins()->PlayAnimaton2.Add(this, &Butterfly::MoveIn);
    FlowerControl::Ins()->ClearOldProps.Add(this, &Butterfly::MoveOut);
}

void Butterfly::MoveIn(FlowerData data) {
    // The kind is tested first, so another flower leaves isInScene alone. A second call while the
    // butterfly is present does nothing and does not restart its flight.
    if (data.flowerKind != FlowerKind::Cactus || std::exchange(isInScene, true)) return;
    butterflyObj->SetActive(true);
    butterflyObj->SetPosition(startPoint->Position());
    Tweens::Move(butterflyObj, endPoint, kFlutterTime);
}

void Butterfly::MoveOut() {
    // Without an arrival there is nothing to send off. The object stays visible for the 2 seconds
    // of the flight back and is hidden at its end.
    if (!std::exchange(isInScene, false)) return;
    const auto hide = [this] { butterflyObj->SetActive(false); };
    Tweens::Move(butterflyObj, startPoint->Position(), kFlutterTime).OnComplete({this, hide});
}

void ContrlSceenEffect::Describe(TypeBuilder<ContrlSceenEffect>& type) {
    type.Field("playerCamera", &ContrlSceenEffect::playerCamera)
        .Field("obj2", &ContrlSceenEffect::obj2);
}

void ContrlSceenEffect::OnFirstRun() {
    FlowerControl::Ins()->PlayAnimaton2.Add(this, &ContrlSceenEffect::PlayScreenEffct);
    FlowerControl::Ins()->CreateFlowerAction.Add(this, &ContrlSceenEffect::Stop);
}

void ContrlSceenEffect::PlayScreenEffct(FlowerData data) {
    if (data.flowerKind == FlowerKind::Nicotiana) StartRoutine(Dusk());
}

Routine ContrlSceenEffect::Dusk() {
    co_await Seconds(kDuskDelay);
    obj2->Owner()->SetActive(true);
    // Starts from clear, whatever colour was left, so the fade to half black does not begin with a
    // jump.
    obj2->color = kClear;
    Tweens::Tint(obj2, kDusk, kDuskFadeTime);
    playerCamera->depth = kDepthAboveDusk;
    // Counted from the start of the fade, which takes 1 of these 6 seconds, so the full dusk lasts
    // about 5.
    co_await Seconds(kDuskTime);
    Stop();
}

void ContrlSceenEffect::Stop() {
    // A new flower calls this whether or not it is dusk; with the tint hidden there is nothing to
    // fade.
    if (!obj2->Owner()->IsActiveSelf()) return;
    const auto reset = [this] {
        obj2->Owner()->SetActive(false);
        // The camera keeps its raised depth until the tint has faded, so the order of drawing does
        // not change halfway.
        playerCamera->depth = 0;
    };
    Tweens::Tint(obj2, kClear, kDuskFadeTime).OnComplete({this, reset});
}
