/*
 * Drives the engine from start to end: `Start` runs the modules' load hooks before it asks for the
 * first scene, `Step` takes one frame through a fixed order of phases, and `Shutdown` takes the
 * scenes down. Systems join a phase through `AddSystem` and run in the order of adding.
 */
#include "engine/scene/world.h"

#include "engine/core/files.h"
#include "engine/core/thread_pool.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/registry.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler.h"

#include <list>
#include <map>

namespace Engine::World {
namespace {

double unsimulatedTime = 0;

// A list, so a system may add another to the phase that is running: the loop in `Run` stays valid
// and reaches the new one too.
std::list<std::function<void()>>& Systems(Phase phase) {
    static std::map<Phase, std::list<std::function<void()>>> systems;
    return systems[phase];
}

void Run(Phase phase) {
    for (const auto& system : Systems(phase)) Guard(system);
}

} // namespace

void AddSystem(Phase phase, std::function<void()> system) {
    Systems(phase).push_back(std::move(system));
}

void Start() {
    for (const Module& module : Registry::Modules()) {
        for (const auto hook : module.onLoad) Guard(hook, module.name);
    }
    SceneManager::Load(SceneManager::NameAt(0));
}

void Step(float seconds) {
    Time::Advance(seconds);
    ThreadPool::RunPostedJobs();
    SceneManager::RunPendingLoads();
    Lifecycle::RunFirstRuns();
    // The remainder carries over to the next frame. With a step of 0.02 and 0.05 seconds to cover,
    // two steps run and 0.01 is kept.
    for (unsimulatedTime += Time::Delta(); unsimulatedTime >= Time::kPhysicsStep;
         unsimulatedTime -= Time::kPhysicsStep) {
        Lifecycle::RunPhysicsStep();
        Run(Phase::Physics);
        Scheduler::Resume(Wait::Kind::PhysicsStep);
    }
    Run(Phase::Input);
    Lifecycle::RunFrame();
    Scheduler::RunFrame();
    Lifecycle::RunFirstRuns();
    Run(Phase::Tweens);
    Run(Phase::Animation);
    Lifecycle::RunLateFrame();
    Run(Phase::Effects);
    Run(Phase::Layout);
    Run(Phase::Audio);
    Scheduler::Resume(Wait::Kind::EndOfFrame);
    Lifecycle::CollectGarbage();
    Run(Phase::EndOfFrame);
    Preferences::Save();
}

void SetPaused(bool isPaused) {
    Lifecycle::RunPause(isPaused);
    // Saved after the pause hooks, so what they changed is included.
    Preferences::Save();
}

void Shutdown() {
    Lifecycle::RunQuit();
    // Scenes go first, since their hooks still lean on the persistent services; and a hook may
    // bring a service back to life.
    constexpr int kMaxRounds = 8;
    // Round 0 spares persistent roots, whose scene name is empty; later rounds take them too. The
    // limit ends the loop even if hooks keep making new objects.
    for (int round = 0; round < kMaxRounds && !Lifecycle::RootList().empty(); ++round) {
        std::vector<Ref<Object>> roots;
        for (const auto& root : SceneObject::Roots()) {
            if (round > 0 || !root->SceneName().empty()) roots.emplace_back(root);
        }
        Lifecycle::DestroyNow(roots);
        Lifecycle::CollectGarbage();
    }
    Preferences::Save();
    Run(Phase::Shutdown);
    ThreadPool::Shutdown();
    WriteUnwrittenKeptFiles(); // Last, when nothing is left that could change them.
}

} // namespace Engine::World
