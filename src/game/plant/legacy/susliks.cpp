#include "game/plant/legacy/susliks.h"

#include "engine/reflect/type_builder.h"
#include "game/plant/cans/sprinkler.h"
#include "game/plant/pello/pello_flower_control.h"
#include "game/plant/pot/flower_control.h"
#include "game/plant/stagecraft.h"

using namespace Engine;
using namespace Vodevez3::FlowerScene;

namespace {

constexpr float kTrickTime = 3.7f;
constexpr int kThrowMud = 1;
constexpr int kPirouette = 2;

} // namespace

void Susliks::Describe(TypeBuilder<Susliks>& type) {
    type.Field("meshRenderers", &Susliks::meshRenderers)
        .Field("anima", &Susliks::anima)
        .Field("effect1", &Susliks::effect1)
        .Field("effect2", &Susliks::effect2)
        .Field("nibaEffect", &Susliks::nibaEffect);
}

void Susliks::OnFirstRun() {
    for (const auto& renderer : meshRenderers) TintAll(renderer, kInvisible);
    Sprinkler::Ins()->OnComplete.Add(this, &Susliks::Play);
}

void Susliks::Play() {
    if (FlowerControl::Ins()->soilState != SoilState::empty) return;
    anima->Owner()->SetActive(true);
    isIdle = false;
    PelloFlowerControl::Ins()->isCanInteract = false;
    doAnimaTime = kTrickTime;

    int trick = Random::Range(kThrowMud, kPirouette + 1);
    if (trick == oldIndex) trick = kThrowMud + kPirouette - trick;
    oldIndex = trick;
    anima->Play("play" + std::to_string(trick), 0, 0.01f);
    if (trick == kThrowMud) {
        ShowAndPlay(effect1);
        ShowAndPlay(nibaEffect);
        Sound("地鼠扔泥土");
    } else {
        ShowAndPlay(effect2);
        Sound("地鼠360旋转");
        Sound("CJ05_07地鼠跳出_跳回");
    }
}

void Susliks::OnFrame() {
    if (isIdle) return;
    doAnimaTime -= Time::Delta();
    isIdle = doAnimaTime < 0;
    PelloFlowerControl::Ins()->isCanInteract = isIdle;
    if (!isIdle) return;
    for (const auto& effect : {effect1, effect2, nibaEffect}) effect->Owner()->SetActive(false);
}
