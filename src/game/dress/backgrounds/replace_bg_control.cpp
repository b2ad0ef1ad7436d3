/*
 * Ties a costume's background to Pello. When the background changes, its controller is enabled,
 * and the table row with that controller's type supplies the tap component Pello gets, a scene
 * number and a music key. A costume message or a background removal takes the components off him
 * again. OnCreate fills the table before OnFirstRun subscribes, so the rows are there when the
 * first message arrives. One countdown serves both SetBusy and IsSceneIdle.
 */
#include "game/dress/backgrounds/replace_bg_control.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/common/effects/effect_play.h"
#include "game/common/input/gnotify.h"
#include "game/common/kit/utility.h"
#include "game/dress/character/pello_controller.h"
#include "game/dress/costumes/angel.h"
#include "game/dress/costumes/birthday.h"
#include "game/dress/costumes/christmas.h"
#include "game/dress/costumes/frog.h"
#include "game/dress/costumes/rabbit.h"
#include "game/feedlab/character/scene_internactive.h"

namespace Vodevez3::DressScene {

using Zandrel::Velmar::ReplaceBgControl;

// Overwrites the time left and does not add to it: SetBusy(0.5) during a wait of 20 seconds
// shortens it to half a second.
void SetBusy(float seconds) { ReplaceBgControl::Instance()->WaitingTime = seconds; }
bool IsSceneIdle() { return ReplaceBgControl::Instance()->IsIdle(); }

} // namespace Vodevez3::DressScene

namespace Zandrel::Velmar {

using namespace Engine;
using namespace Vodevez3::Common;
using namespace Vodevez3::DressScene;
using Vodevez3::FeedScene::SceneInternactive;

namespace {

// The wait set when a background arrives. A later SetBusy replaces it, so this is how long the
// scene stays busy if nobody calls that.
constexpr float kLongestOpening = 20;
constexpr std::string_view kBackToIdle = "待机状态";

Ref<Component> FirstComponentOf(const Ref<SceneObject>& object) {
    if (!object) return nullptr;
    const auto components = object->Components();
    return components.empty() ? nullptr : components.front();
}

} // namespace

void ReplaceBgControl::Describe(TypeBuilder<ReplaceBgControl>& type) {
    type.Field("pelLoController", &ReplaceBgControl::pelLoController)
        .Field("pello", &ReplaceBgControl::pello)
        .Field("audioSource", &ReplaceBgControl::audioSource)
        .Field("oldHat", &ReplaceBgControl::oldHat)
        .Field("Wing", &ReplaceBgControl::Wing)
        .Field("Circle", &ReplaceBgControl::Circle)
        .Field("AngleDress", &ReplaceBgControl::AngleDress);
}

void ReplaceBgControl::OnCreate() {
    SingletonTwo::OnCreate();
    PreRegisterDic();
    Utility::showWingParts = {this, [this] { ShowOrNot(true, false); }};
}

void ReplaceBgControl::PreRegisterDic() {
    // Rows are matched by the address of the type object, so a controller derived from one of
    // these types does not match its row.
    dic = {
        {&TypeOf<ChristmasDressEach>(), &TypeOf<InteractiveOldHat>(), "圣诞场景背景音乐", 1},
        {&TypeOf<RabbitControl>(), &TypeOf<InteractivePello>(), "兔子场景背景音乐", 2},
        {&TypeOf<FlyControl>(), &TypeOf<InteractiveFly>(), "翅膀场景背景音乐", 3},
        {&TypeOf<BirthDressEach>(), &TypeOf<InteractiveIcream>(), "生日场景背景音乐", 4},
        {&TypeOf<FrogControl>(), &TypeOf<InteractiveFrog>(), "青蛙场景背景音乐", 5},
    };
}

void ReplaceBgControl::Register(const Type& keys, const Type& values) {
    // Such a row has no music key and scene 0. Register a type once only: IBindClass adds a
    // component for each matching row, and the last match sets the music key.
    dic.push_back({&keys, &values, {}, 0});
}

void ReplaceBgControl::OnFirstRun() {
    Orvo::Notifier& bus = GNotify::Player();
    bus.Watch(PlayerMessage::kDress, {this, &ReplaceBgControl::DeleteBind});
    bus.Watch(PlayerMessage::kBackgroundChanged, {this, &ReplaceBgControl::AddInteractive});
    bus.Watch(PlayerMessage::kRemoveBackground, {this, &ReplaceBgControl::DeleteBind});
}

void ReplaceBgControl::OnDestroy() {
    // Each Watch in OnFirstRun needs its Unwatch here, or the notifier keeps a callback to a
    // destroyed object.
    SingletonTwo::OnDestroy();
    Orvo::Notifier& bus = GNotify::Player();
    bus.Unwatch(PlayerMessage::kDress, {this, &ReplaceBgControl::DeleteBind});
    bus.Unwatch(PlayerMessage::kBackgroundChanged, {this, &ReplaceBgControl::AddInteractive});
    bus.Unwatch(PlayerMessage::kRemoveBackground, {this, &ReplaceBgControl::DeleteBind});
}

void ReplaceBgControl::OnFrame() {
    if (!IsIdle()) WaitingTime -= Time::Delta();
}

void ReplaceBgControl::AddInteractive() {
    backGroud = Owner()->ChildCount() > 0 ? Owner()->Child(0) : nullptr;
    Ref<Component> controller = FirstComponentOf(backGroud);
    if (!controller) controller = FirstComponentOf(oldHat);
    if (!controller) return;

    controller->SetEnabled(true);
    IBindClass(controller->GetType());
    IBindMusicKey(controller->GetType());
}

void ReplaceBgControl::IBindClass(const Type& key) {
    // Set before the search, so a controller without a row makes the scene busy too.
    WaitingTime = kLongestOpening;
    for (const IBing& row : dic) {
        if (row.key != &key) continue;
        pello->AddComponent(*row.value);
        pello->AddComponent<SceneInternactive>()->currentSceneID = row.SceneID;
    }
}

void ReplaceBgControl::IBindMusicKey(const Type& key) {
    for (const IBing& row : dic) {
        // Without a matching row the previous key stays in place.
        if (row.key == &key) currentMusicKey = row.musicKey;
    }
}

void ReplaceBgControl::IDeleteMusicByKey(const std::string&) const { StopSound(currentMusicKey); }

void ReplaceBgControl::DeleteBind(const Orvo::Notifier::Args& data) {
    // IBindClass adds the two components together, so finding the first is enough to remove both.
    // With no costume on, this part is skipped.
    if (const auto interaction = pello->GetComponent<IBgInteractive>()) {
        DestroyNow(interaction.As<Object>());
        DestroyNow(pello->GetComponent<SceneInternactive>());
    }
    // The sender's text tells the messages apart: a costume's name leaves the animator alone, and
    // this one text sends Pello back to his idle.
    if (data.SenderText() == kBackToIdle) pello->GetComponent<Animator>()->SetTrigger(kBackToIdle);
}

void ReplaceBgControl::ShowOrNot(bool isShow, bool isAll) {
    Wing->SetActive(isShow);
    Circle->SetActive(isShow);
    AngleDress->SetActive(false);
    // With (true, false) the wings and circle show and the dress is hidden; with (false, false) it
    // is the reverse; with isAll all three follow isShow. The dress is switched off first in each
    // case, so one that is to show is turned on afresh.
    AngleDress->SetActive(isAll ? isShow : !isShow);
}

Ref<Animator> CostumeInteraction::Pello() const { return GetComponent<Animator>(); }

void CostumeInteraction::PlayEffect(const std::string& key) const {
    GetComponent<EffectPlay>()->Play(key);
}

void CostumeInteraction::StopEffects(std::initializer_list<const char*> keys) const {
    const Ref<EffectPlay> effects = GetComponent<EffectPlay>();
    if (!effects) return;
    for (const char* key : keys) effects->Stop(key);
}

} // namespace Zandrel::Velmar
