/*
 * Small components that work at the start of a scene or on the hub's buttons. The two managers
 * with an `instance` use `KeepIfFirst` to do their setup once, while the others act each time they
 * are run or called.
 */
#include "game/common/flow/scene_managers.h"

#include "engine/animation/animator_graph.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/persistent.h"
#include "game/common/helpers/dax_pool.h"
#include "game/common/language/localization.h"
#include "product/adverts/banner_ad.h"

namespace Vodevez3::Common {
namespace {

constexpr float kTallScreenButtonY = -10;
constexpr float kBootPause = 0.1f;

} // namespace

void PreLoadingManager::Describe(Engine::TypeBuilder<PreLoadingManager>& type) {
    type.Field("MagicRunAnimator", &PreLoadingManager::MagicRunAnimator)
        .Field("DressRunAnimator", &PreLoadingManager::DressRunAnimator);
}

void PreLoadingManager::OnCreate() {
    // Only the first manager gets here with true, so the statistics are repaired once and not at
    // every visit.
    if (KeepIfFirst(instance, this)) GlobalGameState::RepairStatistics();
}

void MasterManager::Describe(Engine::TypeBuilder<MasterManager>& type) {
    type.ExecutionOrder(-1000);
}

void MasterManager::OnCreate() {
    // Both reports stand before `KeepIfFirst`, so a later duplicate still reports its visit before
    // its object is destroyed.
    DataManager::SendDataLoadingScene(SceneName::喂食场景);
    DataManager::SendSecondDataManage(SceneName::喂食场景);
    if (KeepIfFirst(instance, this)) Init();
}

void MasterManager::Init() {
    // The pool is given the object that `KeepIfFirst` has just made persistent.
    DaxPool::Init(Owner());
    Engine::Log::Info(Localization::LangFolder());
}

void SceneItem::Describe(Engine::TypeBuilder<SceneItem>& type) {
    type.Field("SceneName", &SceneItem::SceneName).Field("GuideEffect", &SceneItem::GuideEffect);
}

Engine::Ref<Engine::RectTransform> SceneItem::rectTransform() const {
    return Engine::RectTransform::Of(Owner());
}

void SceneItem::Initialized() {
    const auto rect = rectTransform();
    // Only the height changes, to a fixed -10, so calling it twice does no more than calling it
    // once.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, kTallScreenButtonY});
}

void SceneItem::ShowGuideEffect() {
    // Switched off first, because activating an object that is already active would not restart
    // the effect.
    GuideEffect->SetActive(false);
    GuideEffect->SetActive(true);
}

Engine::Routine AutoSceneLoader::LoadFollowingScene() {
    using namespace Engine::SceneManager;
    co_await Engine::Seconds(kBootPause);
    // From the scene at index 0 this loads index 1, so the component belongs in a scene that has
    // another after it.
    Load(NameAt(IndexOf(ActiveScene()) + 1));
}

void LoadingManager::OnFirstRun() {
    Zandrel::Product::BannerAD::Show(Zandrel::Product::ADPosition::TOP_CENTER);
}

} // namespace Vodevez3::Common
