/*
 * Carries out changes of scene. `GotoActivity`, `GotoMainScene` and `GotoNextScene` first check
 * `IsLeaving`, so a late request changes nothing, and then start a routine that ends in
 * `CloseSceneThen`. That marks the loader as leaving, waits, stops all sound, closes the cover and
 * runs the load. Loads of activities go through `LoadSceneByName`, which notes the scene in
 * `lastSceneName` and starts its play clock; `GotoNextScene` adds that clock to the total before
 * it picks from the tour. The tour position and `lastSceneName` are static because each scene has
 * its own loader.
 */
#include "game/common/flow/scene_loader.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "framework/scenes/orvo_scene_loader.h"
#include "framework/text/unicode.h"
#include "game/common/flow/control_uv.h"
#include "game/common/flow/morrow_push_manager.h"
#include "game/common/flow/pic_ad_ctr.h"
#include "game/common/flow/show_next_scene.h"
#include "product/adverts/banner_ad.h"

namespace Vodevez3::Common {
namespace {

using Zandrel::Orvo::OrvoSceneLoader;
using Zandrel::Product::ADPosition;
using Zandrel::Product::BannerAD;

constexpr float kFarewellTime = 0.5f; ///< Lets the button's own sound be heard.
constexpr Engine::Key kEndActivityKey{'L'};

// A `ShowPicADPlane` that is still waiting out its second then finds the flag down and asks for
// nothing.
void DisarmAdvert() {
    if (PicADCtr::Instance) PicADCtr::Instance->isGoMainScene = false;
}

// Accepts just the names registered in `Describe` below, in any letter case. That includes "none",
// which gives `SceneName::None`.
SceneName ParseSceneName(const std::string& name) {
    for (const auto& scene : Engine::TypeOf<SceneName>().enumerators) {
        if (Zandrel::Text::ToLower(scene.name) == Zandrel::Text::ToLower(name))
            return static_cast<SceneName>(scene.value);
    }
    throw Engine::ArgumentError(fmt::format("Requested value '{}' was not found.", name));
}

} // namespace

// These strings serve as scene names too, since `EnumName` results are passed to
// `OrvoSceneLoader::LoadScene`. The loading screen compares against the same words.
void Describe(Engine::TypeBuilder<SceneName>& type) {
    type.Enumerator("喂食场景", SceneName::喂食场景)
        .Enumerator("换装场景", SceneName::换装场景)
        .Enumerator("种花场景", SceneName::种花场景)
        .Enumerator("魔法实验室", SceneName::魔法实验室)
        .Enumerator("主场景", SceneName::主场景)
        .Enumerator("None", SceneName::None);
}

void SceneLoader::Describe(Engine::TypeBuilder<SceneLoader>& type) {
    type.Method("GotoFeedScene", &SceneLoader::GotoFeedScene)
        .Method("GotoDressScene", &SceneLoader::GotoDressScene)
        .Method("GotoPlantScene", &SceneLoader::GotoPlantScene)
        .Method("GotoMagicLabScene", &SceneLoader::GotoMagicLabScene)
        .Method("GotoMainScene", &SceneLoader::GotoMainScene)
        .Method("GotoTheMainScene", &SceneLoader::GotoTheMainScene);
}

void SceneLoader::OnCreate() {
    if (instance) {
        // The whole object goes, not just the component. The loader that stays is not made
        // persistent, unlike those kept by `KeepIfFirst`.
        Engine::Destroy(Owner());
    } else {
        instance = this;
    }
}

void SceneLoader::OnFrame() {
    if (!Engine::Input::KeyDown(kEndActivityKey)) return;
    Engine::Log::Error("ddddd");
    GotoNextScene();
}

Engine::Routine SceneLoader::CloseSceneThen(Engine::Action load) {
    // Checked again here because the static routines can be started without passing one of the
    // `Goto` methods.
    if (IsLeaving()) co_return;
    // Set before the first wait, so a second request within the half second is dropped. It is
    // never lowered: a loader serves one change.
    if (instance) instance->isLeaving = true;
    co_await Engine::Seconds(kFarewellTime);
    MuteAllSound();

    // A cover that is still opening would drop the request, and a scene may ask only once.
    const auto cover = Engine::SceneObject::FindOfType<ControlUV>();
    while (cover && cover->isPlaying) co_await Engine::NextFrame();
    if (cover) {
        cover->StartAnima(UVAnimaType::In, load);
    } else {
        Engine::Log::Info("MC is null");
        load();
    }
}

void SceneLoader::GotoActivity(SceneName activity) {
    if (IsLeaving()) return;
    BannerAD::Show(ADPosition::TOP_CENTER);
    // The action copies `activity`, as it runs after this method has returned.
    StartRoutine(CloseSceneThen(
        Engine::Unowned([activity] { LoadSceneByName(Engine::EnumName(activity), true); })));
    DisarmAdvert();
}

void SceneLoader::GotoMainScene() {
    if (IsLeaving()) return;
    BannerAD::Hide();
    // Takes the path that leaves `lastSceneName` alone, so it still names the last activity when
    // `AddCurrentId` sorts below.
    LoadSceneName(Engine::EnumName(SceneName::主场景));
    if (const auto advert = PicADCtr::Instance) {
        advert->isGoMainScene = true;
        advert->OneSecondAD();
    }
    // The flag starts true and is cleared by this call, so the first trip to the hub leaves the
    // tour where it is.
    if (std::exchange(isEnterMainSceneFromFrame, false)) return;

    if (const auto tour = MorrowPushManager::instance) {
        tour->AddCurrentId();
        if (tour->isClickInGuideState) ++currentGuideId;
    }
    if (ShowNextScene::INS) ShowNextScene::INS->HideNextImage();
}

void SceneLoader::GotoNextScene() {
    if (IsLeaving()) return;
    // Comes first because a sort below ranks by these totals, and `lastSceneName` still names the
    // activity being left. From here on a `MorrowPushManager` must exist.
    SaveData(lastSceneName);
    const auto tour = MorrowPushManager::instance;
    // Kept from before the switch below. The farewell that turns the tour on loads the entry at
    // the present position without a step.
    const bool wasOnTour = tour->isClickInGuideState;
    if (wasOnTour) {
        ++currentGuideId;
        Engine::Log::Error(
            fmt::format("---------{}  ******  {}", currentGuideId, tour->guideSceneList.size()));
    } else {
        tour->SetIsGuideState(true);
    }

    // In the first tour, a step from 3 to 4 lands on the hub. The list is then sorted and entry 0
    // is loaded, so activities follow one another without a stop at the hub.
    const bool isTourOver = tour->EntryAt(currentGuideId) == SceneName::主场景;
    if (isTourOver) {
        Engine::Log::Error("---------");
        tour->SortPushSceneSequenceByTime(lastSceneName);
        currentGuideId = 0;
    }
    StartRoutine(LoadSceneByNameCoroutine(Engine::EnumName(tour->EntryAt(currentGuideId)), true));
    // Skipped after a rebuild, which has already put the hub's position at 0, and on the farewell
    // that starts the tour. It comes after the name is chosen because `AddCurrentId` may itself
    // reorder the list.
    if (wasOnTour && !isTourOver) tour->AddCurrentId();
}

// Goes straight to the loader, without the wait, the silence or the cover.
void SceneLoader::GotoNextScene(const std::string& name) { OrvoSceneLoader::LoadScene(name); }

Engine::Routine SceneLoader::LoadSceneCoroutine(std::string name) {
    return CloseSceneThen(Engine::Unowned([name] { OrvoSceneLoader::LoadScene(name); }));
}

// `name` is taken by value because the routine outlives the call that starts it.
Engine::Routine SceneLoader::LoadSceneByNameCoroutine(std::string name, bool isBeginScene) {
    BannerAD::Show(ADPosition::TOP_CENTER);
    const Engine::Action load = Engine::Unowned([=] { LoadSceneByName(name, isBeginScene); });
    co_await CloseSceneThen(load);
    DisarmAdvert();
}

void SceneLoader::LoadSceneByName(const std::string& name, bool isBeginScene) {
    // Parsed first, so an unknown name throws before the clock or `lastSceneName` changes.
    lastSceneName = ParseSceneName(name);
    if (isBeginScene) RecordTime(lastSceneName);
    GoNextSceneName(lastSceneName);
}

void SceneLoader::GoNextSceneName(SceneName scene) {
    OrvoSceneLoader::LoadScene(Engine::EnumName(scene));
}

void SceneLoader::RecordTime(SceneName scene) {
    const auto tour = MorrowPushManager::instance;
    // `eatSceneState` is empty until the manager's `OnCreate` has built its states, so this also
    // covers a manager that is not ready.
    if (!tour || !tour->eatSceneState) {
        Engine::Log::Error("is null");
    } else if (const auto state = tour->StateOf(scene)) {
        state->RecordTime->BeginRecordTime();
    }
}

void SceneLoader::SaveData(SceneName scene) {
    const auto tour = MorrowPushManager::instance;
    if (!tour) return;
    if (const auto state = tour->StateOf(scene)) state->RecordTime->AddPlayGameTime();
}

void SceneLoader::MuteAllSound() {
    for (const auto& source : Engine::AudioSource::All()) source->Stop();
}

} // namespace Vodevez3::Common
