/// Loads scenes by name. The content's "scenes.json" lists them in build order. A load takes
/// effect at the start of a later frame: the old scene is destroyed, then the new one is created.
/// A scene that cannot be built because a file of the game's own is missing or damaged ends the
/// game (`Lifecycle::ReportUnbuilt`), as does a component of it whose hook or routine cannot make
/// its part of the scene for that reason.
#pragma once

#include "engine/assets/assets.h"
#include "engine/core/callback.h"

namespace Engine {

enum class LoadMode { Single, Additive };

/// A load in the background. Routines can await it.
struct SceneLoad {
    /// What `progress` stays at while the scene is ready but held back.
    static constexpr float kReady = 0.9f;

    /// While false the scene does not appear. A held load delays no other.
    bool allowActivation = true;
    float progress = 0;

    bool IsDone() const { return progress >= 1; }
};

namespace SceneManager {

/// An unknown scene is reported as missing, and its load is null.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// Destroys the objects of an additively loaded scene.
void Unload(std::string_view name);
/// Keeps background loads short of ready for `seconds` of real time from now, so that a loading
/// screen is seen and does not merely flash.
void SlowLoadsFor(float seconds);

/// Makes a scene known that "scenes.json" does not list: one in a bundle, or a test's.
void Add(std::string name, AssetFile file);
bool Exists(std::string_view name);
/// -1 and "" for what is not listed.
int IndexOf(std::string_view name);
std::string NameAt(int index);

const std::string& ActiveScene();
bool IsLoaded(std::string_view name);

/// Both come after the new scene's `OnCreate` and `OnEnable`, before its `OnFirstRun`.
Event<const std::string& /*from*/, const std::string& /*to*/>& OnActiveSceneChanged();
Event<const std::string&, LoadMode>& OnSceneLoaded();

/// For the frame loop.
void RunPendingLoads();

} // namespace SceneManager

} // namespace Engine
