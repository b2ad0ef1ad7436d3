/// The front door for assets and scenes: callers need not know whether they ship in a bundle or
/// among the built-in resources. A load pattern says where to look.
#pragma once

#include "engine/assets/bundle.h"
#include "engine/platform/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"

namespace Zandrel::Orvo::AssetBundleManager {

/// `Original` is the built-in resources; `All` tries the bundles first.
enum class emLoadPattern { AssetBundle, Original, All };

class ILoadPattern {
public:
    virtual ~ILoadPattern() = default;
    virtual emLoadPattern ResourcesLoadPattern() const = 0;
    virtual emLoadPattern SceneLoadPattern() const = 0;
};

template <emLoadPattern Pattern>
class UniformLoadPattern : public ILoadPattern {
public:
    emLoadPattern ResourcesLoadPattern() const override { return Pattern; }
    emLoadPattern SceneLoadPattern() const override { return Pattern; }
};

using AssetBundleLoadPattern = UniformLoadPattern<emLoadPattern::AssetBundle>;
using OriginalResourcesLoadPattern = UniformLoadPattern<emLoadPattern::Original>;
using DefaultLoadPattern = AssetBundleLoadPattern;

class ResourcesManager {
public:
    static constexpr auto RESOURCES_LOCAL_DIRECTORY = "Assets/Resources/";
    static inline std::shared_ptr<ILoadPattern> LoadPattern =
        std::make_shared<DefaultLoadPattern>();

    /// `asset` is a path with its extension. Null when it is not there.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& asset) {
        const emLoadPattern pattern = LoadPattern->ResourcesLoadPattern();
        std::shared_ptr<T> loaded;
        if (pattern != emLoadPattern::Original) {
            loaded = std::static_pointer_cast<T>(LoadFromBundle(Engine::AssetKind::Of<T>(), asset));
        }
        return loaded || pattern == emLoadPattern::AssetBundle ? loaded : LoadResources<T>(asset);
    }

    template <class T>
    static std::shared_ptr<T> LoadResources(const std::string& asset) {
        return Engine::Resources::Find<T>(ResourcePathOf(asset));
    }

private:
    static std::shared_ptr<Engine::Asset> LoadFromBundle(const Engine::AssetKind& kind,
                                                         const std::string& asset);
    static std::string ResourcePathOf(const std::string& asset);
};

class SceneResourcesManager {
public:
    using Operation = std::shared_ptr<Engine::SceneLoad>;
    /// Gets the scene's name once it is loaded.
    using Loaded = Engine::Callback<void(const std::string&)>;

    static inline std::shared_ptr<ILoadPattern> LoadPattern =
        std::make_shared<DefaultLoadPattern>();

    static bool LoadSceneAsync(Operation& operation, const std::string& sceneName, Loaded callback,
                               Engine::LoadMode mode);
    static bool LoadSceneAsync(const std::string& sceneName, Loaded callback,
                               Engine::LoadMode mode);
    static Operation LoadSceneAsync(const std::string& sceneName, Engine::LoadMode mode);
};

/// Waits for an operation or a routine across scene loads, calls back, and destroys its object.
class CoroutineExecutor : public Engine::Component {
public:
    template <class Work>
    static void Create(Work work, Engine::Action callback) {
        Engine::SceneObject::Create("CoroutineExecutor")
            ->AddComponent<CoroutineExecutor>()
            ->Do(std::move(work), std::move(callback));
    }

    template <class Work>
    void Do(Work work, Engine::Action callback) {
        DoneCallback = std::move(callback);
        StartRoutine(Await(std::move(work)));
    }

    Engine::Action DoneCallback;

protected:
    /// Not at its first run: a scene load may come before that.
    void OnCreate() override { Owner()->MakePersistent(); }

private:
    template <class Work>
    Engine::Routine Await(Work work) {
        co_await std::move(work);
        Engine::Destroy(Owner());
        DoneCallback();
    }
};

class Utility {
public:
    static Engine::Reachability internetReachability() {
        return Engine::Application::Facts().reachability;
    }

    template <class T>
    static void Swap(T& p1, T& p2) {
        using std::swap;
        swap(p1, p2);
    }
};

} // namespace Zandrel::Orvo::AssetBundleManager
