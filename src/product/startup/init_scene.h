/// The entry of the application: the first scene's one component, and the product layer's own step
/// of the start-up that it runs.
#pragma once

#include "engine/scene/scene_manager.h"
#include "framework/objects/singletons.h"
#include "framework/settings/app_settings.h"
#include "framework/startup/app_initializer.h"

namespace Zandrel::Product {

/// Shows the host's splash, runs the start-up, and lets the second scene in when both are over.
class ZanInitScene : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ZanInitScene>& type);

    /// The host's splash has ended.
    void EndInitScene();
    bool IsAbleToJumpNextScene() const;

private:
    void OnCreate() override;
    void OnFirstRun() override;
    Engine::Routine OpenGate();

    std::shared_ptr<Engine::SceneLoad> asyncOp;
    bool initSceneCanEnd = false;
    bool splashEndedEarly = false;
};

class ZanProductIntializerInternal : public Orvo::IAppInitializer {
public:
    static void Describe(Engine::TypeBuilder<ZanProductIntializerInternal>& type);
    void Initialize() override;
};

class ZanProductForceInitialize {
public:
    /// Runs when the application loads. Our engine gathers nothing, so saying so is all there is.
    static void Boot();
};

class ZanProductEntry : public Orvo::LazyEasyAccess<ZanProductEntry> {
public:
    /// "[ZanProductGlobal]", made on first use and kept for the whole run.
    Engine::Ref<Engine::SceneObject> GlobalObj();

private:
    Engine::Ref<Engine::SceneObject> globalObj;
};

/// Folders that only an editor has.
class ZanProductEntryEditor : public Orvo::LazyEasyAccess<ZanProductEntryEditor> {
public:
    static std::optional<std::string> RootDir() { return std::nullopt; }
    static std::optional<std::string> EditorResDir() { return std::nullopt; }
};

/// Keeps the settings file in the host's files folder, ahead of the framework's own place.
class ZanProductAppSettingsPersistantProvider : public Orvo::AppSettingsPersistantProvider {
public:
    static void Describe(Engine::TypeBuilder<ZanProductAppSettingsPersistantProvider>& type);

    std::vector<std::string> FilePaths() const override;
    bool Save(const std::string& filePath, const Orvo::Bytes& bytes, bool backUpFirst) override;
    std::optional<Orvo::Bytes> Load(const std::string& filePath, bool fromBackup) override;
};

} // namespace Zandrel::Product
