/*
 * Changes scene by way of a transit scene. LoadScene records the target in the shared change state
 * and loads the transit scene; the OrvoLoading component there adds the loading screen on top,
 * loads the target in the background and lets it activate. Calls that arrive midway overwrite the
 * target, and the state in change decides which load may finish.
 */
#include "framework/scenes/orvo_scene_loader.h"

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"

namespace Zandrel::Orvo {
namespace {

namespace SceneManager = Engine::SceneManager;

struct Change {
    bool loadingStarted = false;
    std::string nextSceneName;
    std::string loadingSceneName;
    /// The transit scene is asked for and not there yet; an older one must stand back.
    bool awaitsTransit = false;
    std::weak_ptr<Engine::SceneLoad> targetLoad;
};

Change change;

std::string OrConfiguredScreen(const std::string& name) {
    return name.empty() ? OrvoCfgExtOrvoSceneLoaderEntry::LoadingSceneName() : name;
}

void AddLoadingScreen() {
    // Loaded additively, because the transit scene has to stay: its OrvoLoading still has
    // LoadTarget to run.
    SceneManager::Load(OrConfiguredScreen(change.loadingSceneName), Engine::LoadMode::Additive);
}

} // namespace

std::string OrvoCfgExtOrvoSceneLoaderEntry::LoadingSceneName(const OrvoCfg::AppClass& app) {
    const std::string name = app.GetString("loading_scene_name").value_or("");
    return name.empty() ? "loading" : name;
}

void OrvoSceneLoader::LoadScene(const std::string& nextSceneName,
                                const std::string& otherLoadingSceneName) {
    if (change.loadingStarted) {
        Engine::Log::Error("当前正在加载:" + change.nextSceneName + ",即将覆盖为:" + nextSceneName +
                           ", 极为不推荐在场景未加载完成之前加载新的场景,如此操作的结果不可预期!");
    }
    change.nextSceneName = nextSceneName;
    change.loadingSceneName = OrConfiguredScreen(otherLoadingSceneName);
    // An earlier target that arrived late would sweep this change's transit scene away.
    if (const auto overtaken = change.targetLoad.lock()) overtaken->allowActivation = false;
    // One transit load serves several calls: if A and then B are asked for before it arrives,
    // LoadTarget finds B as the target.
    if (!std::exchange(change.awaitsTransit, true)) SceneManager::Load(LOADING_SCENE_NAME);
    change.loadingStarted = true;
}

bool OrvoSceneLoader::IsLoading() { return change.loadingStarted; }
std::string OrvoSceneLoader::NextSceneName() { return change.nextSceneName; }
std::string OrvoSceneLoader::LoadingSceneName() { return change.loadingSceneName; }

void OrvoSceneLoader::LoadSceneComplete() {
    // nextSceneName is kept, so NextSceneName still answers the last target.
    change.loadingStarted = false;
    change.loadingSceneName.clear();
}

void OrvoLoading::Describe(Engine::TypeBuilder<OrvoLoading>& type) {
    type.Field("hasGlobalPause", &OrvoLoading::hasGlobalPause);
}

void OrvoLoading::OnCreate() {
    change.awaitsTransit = false;
    if (!hasGlobalPause) AddLoadingScreen();
}

void OrvoLoading::OnFirstRun() {
    if (hasGlobalPause) AddLoadingScreen();
    StartRoutine(LoadTarget());
}

Engine::Routine OrvoLoading::LoadTarget() {
    co_await Engine::NextFrame();
    if (change.nextSceneName.empty()) {
        Engine::Log::Error("下个场景名为空, 无法加载.");
        co_return;
    }
    const auto load = SceneManager::LoadAsync(change.nextSceneName);
    if (!load) co_return;
    change.targetLoad = load;
    load->allowActivation = false;
    if (!load->IsDone()) co_await Engine::NextFrame();
    // LoadScene was called again during the wait; this target stays inactive, and the next transit
    // scene starts a load of its own.
    if (change.awaitsTransit) co_return;
    // The state is cleared before activation, so code in the target scene that asks IsLoading as
    // it wakes gets false.
    OrvoSceneLoader::LoadSceneComplete();
    load->allowActivation = true;
}

void OrvoLoadingUniApi::Describe(Engine::TypeBuilder<OrvoLoadingUniApi>& type) {
    // LoadScene is bound once with one argument, through a lambda because a function pointer
    // carries no default arguments, and once with both.
    type.Method("IsLoading", &OrvoSceneLoader::IsLoading)
        .Method("NexeSceneName", &OrvoSceneLoader::NextSceneName)
        .Method("LoadingSceneName", &OrvoSceneLoader::LoadingSceneName)
        .Method(
            "LoadScene",
            +[](const std::string& nextScene) { OrvoSceneLoader::LoadScene(nextScene); })
        .Method("LoadScene", &OrvoSceneLoader::LoadScene);
}

} // namespace Zandrel::Orvo
