/// Every change of scene goes through the transit scene, which shows a loading screen while it
/// loads the target in the background.
#pragma once

#include "engine/scene/component.h"
#include "framework/config/orvo_cfg.h"
#include "framework/uni_api/uni_api_attributes.h"

namespace Zandrel::Orvo {

class OrvoCfgExtOrvoSceneLoaderEntry {
public:
    /// The configured loading screen; "loading" when none is.
    static std::string LoadingSceneName(const OrvoCfg::AppClass& app = OrvoCfg::App());
};

class OrvoSceneLoader {
public:
    static constexpr auto LOADING_SCENE_NAME = "orvo-loading";

    /// Without a loading screen's name, the configured one shows. A call during a change logs an
    /// error, and wins.
    static void LoadScene(const std::string& nextSceneName,
                          const std::string& otherLoadingSceneName = "");

    /// Turns false when the target may activate, which is before it does.
    static bool IsLoading();
    /// Stays set after the change.
    static std::string NextSceneName();
    /// Empty between changes.
    static std::string LoadingSceneName();

private:
    friend class OrvoLoading;

    static void LoadSceneComplete();
};

/// The one component of the transit scene.
class OrvoLoading : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OrvoLoading>& type);

private:
    void OnCreate() override;
    void OnFirstRun() override;
    Engine::Routine LoadTarget();

    /// Adds the loading screen at the first run, not at creation.
    bool hasGlobalPause = false;
};

/// What the service facade reaches by name.
class OrvoLoadingUniApi {
public:
    static constexpr UniApi::UniApiModuleAttribute kModule{"Loading", "经过加载场景切换场景"};

    static void Describe(Engine::TypeBuilder<OrvoLoadingUniApi>& type);
};

} // namespace Zandrel::Orvo
