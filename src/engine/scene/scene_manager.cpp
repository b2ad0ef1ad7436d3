/*
 * Queues scene loads and carries them out when the frame loop calls `RunPendingLoads`, so no scene
 * changes in the middle of a hook that asks for it. Each request moves from progress 0 to ready,
 * may be held there, and ends in `Activate`, which clears the old scene for a single load, builds
 * the new objects and only then lets their hooks run. The list of known scenes, the active name
 * and the loaded names are shared by the whole file.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/reflect/data.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template.h"

#include <set>

namespace Engine::SceneManager {
namespace {

constexpr auto kSceneList = "scenes.json";
constexpr float kHalfway = 0.5f;

struct Entry {
    std::string name;
    AssetFile file;
};

struct Request {
    Entry scene;
    LoadMode mode;
    // Shared with the caller of `LoadAsync`; its use count shows whether anyone can still release
    // a held load.
    std::shared_ptr<SceneLoad> load;
};

/// Objects made before any scene is loaded belong to this one.
std::string activeScene = "(none)";
std::set<std::string, std::less<>> loadedScenes;
std::vector<Request> requests;
double slowUntil = 0;

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries = [] {
        std::vector<Entry> listed;
        // Without the list file the game starts with no scenes, and `Add` can still supply them.
        if (!Assets::Locate(kSceneList)) return listed;
        const Data list = AssetFile{kSceneList, "", nullptr}.ReadData();
        for (const Data& scene : list.Members()) {
            listed.push_back({scene.Key(), {scene.String(), "", nullptr}});
        }
        return listed;
    }();
    return entries;
}

template <class Predicate>
void DestroyRoots(Predicate belongs) {
    // A destruction hook may leave new objects behind.
    constexpr int kMaxRounds = 8;
    // The limit keeps a hook that makes a new object on every destruction from looping forever.
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<Ref<Object>> roots;
        for (const auto& root : SceneObject::Roots()) {
            if (!root->isHidden && belongs(root->SceneName())) roots.emplace_back(root);
        }
        if (roots.empty()) return;
        Lifecycle::DestroyNow(roots);
    }
}

void Activate(const Request& request) {
    // Read before anything is destroyed, so if reading throws, the old scene is still whole.
    const Data data = request.scene.file.ReadData();
    const std::string& name = request.scene.name;
    const bool isSingle = request.mode == LoadMode::Single;
    if (isSingle) {
        // Persistent objects have an empty scene name and survive.
        DestroyRoots([](const std::string& scene) { return !scene.empty(); });
        Lifecycle::CollectGarbage();
        loadedScenes.clear();
        Time::MarkSceneLoad();
        Trace::Emit(TraceKind::Scene, name);
    }
    // New objects take their scene from `activeScene`, so it must name the new scene while that is
    // being built.
    const std::string previous = std::exchange(activeScene, name);
    std::vector<Ref<SceneObject>> roots;
    try {
        roots = BuildScene(data, request.scene.file.Unreadable("damaged"));
    } catch (...) {
        Lifecycle::ReportUnbuilt();
    }
    // Restored before `Finish`, so root objects that an additive scene's first hooks create belong
    // to the active scene instead.
    if (!isSingle) activeScene = previous;
    loadedScenes.insert(name);
    Lifecycle::Finish(roots);
    if (isSingle) {
        Assets::ReleaseUnused();
        // What the old scene and the loading of the new one left free is not wanted again soon.
        Memory::ReturnFreed();
        OnActiveSceneChanged()(previous, name);
    }
    OnSceneLoaded()(name, request.mode);
}

// A start at `kReady` can activate in the next `RunPendingLoads`; a start at 0 spends at least one
// call becoming ready first.
std::shared_ptr<SceneLoad> Enqueue(std::string_view name, LoadMode mode, float progress) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Missing(fmt::format("scene {}", name));
        return nullptr;
    }
    requests.push_back({Entries()[index], mode, std::make_shared<SceneLoad>()});
    requests.back().load->progress = progress;
    return requests.back().load;
}

} // namespace

void Load(std::string_view name, LoadMode mode) { Enqueue(name, mode, SceneLoad::kReady); }

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode) {
    return Enqueue(name, mode, 0);
}

void Unload(std::string_view name) {
    // The active scene cannot be unloaded, and a name that is not loaded is ignored.
    if (name == activeScene || loadedScenes.erase(std::string(name)) == 0) return;
    DestroyRoots([name](const std::string& scene) { return scene == name; });
}

void SlowLoadsFor(float seconds) { slowUntil = Time::Unscaled() + seconds; }

void Add(std::string name, AssetFile file) {
    // Looked up before the name is moved away. A known scene gets its new file in the same place,
    // so the indices of the others hold.
    const int index = IndexOf(name);
    (index < 0 ? Entries().emplace_back() : Entries()[index]) = {std::move(name), std::move(file)};
}

bool Exists(std::string_view name) { return IndexOf(name) >= 0; }

int IndexOf(std::string_view name) {
    const auto found = std::ranges::find(Entries(), name, &Entry::name);
    return found == Entries().end() ? -1 : static_cast<int>(found - Entries().begin());
}

std::string NameAt(int index) {
    return index >= 0 && index < std::ssize(Entries()) ? Entries()[index].name : "";
}

const std::string& ActiveScene() { return activeScene; }

bool IsLoaded(std::string_view name) { return loadedScenes.contains(name); }

Event<const std::string&, const std::string&>& OnActiveSceneChanged() {
    static Event<const std::string&, const std::string&> event;
    return event;
}

Event<const std::string&, LoadMode>& OnSceneLoaded() {
    static Event<const std::string&, LoadMode> event;
    return event;
}

void RunPendingLoads() {
    std::vector<Request> waiting;
    // The queue is emptied first, so loads requested by hooks during activation wait for the next
    // call.
    for (Request& request : std::exchange(requests, {})) {
        SceneLoad& load = *request.load;
        if (load.progress < SceneLoad::kReady) {
            load.progress = Time::Unscaled() < slowUntil ? kHalfway : SceneLoad::kReady;
            waiting.push_back(std::move(request));
        } else if (load.allowActivation) {
            try {
                Activate(request);
            } catch (...) {
                Lifecycle::ReportUnbuilt();
            }
            // Set even after a failure that did not end the game, so that whoever awaits the load
            // is not left waiting.
            load.progress = 1;
        } else if (request.load.use_count() > 1) { // Else nobody is left to release it.
            waiting.push_back(std::move(request));
        }
    }
    // Those still waiting go ahead of the ones added meanwhile, which keeps the order of requests.
    requests.insert(requests.begin(), waiting.begin(), waiting.end());
}

} // namespace Engine::SceneManager
