/*
 * Drives each routine with a pooled runner component. StartCoroutine binds a runner to a reference
 * object and takes the first step at once; StepLoop then alternates between stepping the routine
 * and awaiting what it waits for. OnFrame picks out the runners whose routine has ended or whose
 * object is gone, and ReleaseWhere hands them back to the pool, as it does for StopCoroutine.
 */
#include "framework/routines/easy_coroutine.h"

#include "engine/scene/scene_manager.h"

namespace Zandrel::Orvo {
namespace {

using Runner = Engine::Ref<EasyCoroutineScript>;

constexpr int kPoolCapacity = 10;
constexpr int kPoolMaximum = 20;

} // namespace

void EasyCoroutineScript::Run() { StartRoutine(StepLoop(targetCoroutine)); }

void EasyCoroutineScript::Enable() { SetEnabled(true); }

void EasyCoroutineScript::Disable() {
    StopAllRoutines();
    SetEnabled(false);
    refObject = {};
    // The member is emptied before the flag is set; the step loop holds its own reference and
    // reads the flag after its step, even when that step led here.
    if (const auto target = std::exchange(targetCoroutine, nullptr)) target->isStopped = true;
}

Engine::Routine EasyCoroutineScript::StepLoop(std::shared_ptr<Target> target) {
    while (IsAlive()) {
        bool isWaiting = false;
        Engine::Guard([&] { isWaiting = target->routine.Step(&target->isStopped); });
        if (target->isStopped) co_return; // The runner may be serving another run by now.
        // OnFrame reads this flag: false after a step means that the routine has ended and the
        // runner can be released.
        isRunning = isWaiting;
        if (!isWaiting) co_return;
        co_await Watched(target->routine.Waiting());
    }
}

/// A condition may read the reference object, so it is not asked once that is gone. Nor is it asked
/// twice in the frame that began the wait.
Engine::Wait EasyCoroutineScript::Watched(Engine::Wait wait) const {
    if (wait.kind != Engine::Wait::Kind::Until) return wait;
    return Engine::Until(
        [life = refObject, target = targetCoroutine.get(), began = Engine::Time::Frame()] {
            if (Engine::Time::Frame() == began) return false;
            bool holds = true;
            // With the object gone the wait just ends, and StepLoop then leaves at its IsAlive
            // check. A condition that throws has its routine dropped, and the wait ends as well.
            if (life.IsAlive() &&
                !Engine::Guard([&] { holds = target->routine.Waiting().condition(); })) {
                target->routine = {};
            }
            return holds;
        });
}

std::uint32_t EasyCoroutine::StartCoroutine(const RefObject& refObj, Engine::Routine coroutine) {
    const Runner runner = pool->Get();
    runner->targetCoroutine = std::make_shared<EasyCoroutineScript::Target>();
    runner->targetCoroutine->routine = std::move(coroutine);
    runner->refObject = (refObj.IsSet() ? refObj : generalRefObj).Life();
    runner->Run();
    items.push_back(runner);
    return runner->ID();
}

std::uint32_t EasyCoroutine::StartCoroutine(Engine::Routine coroutine, const RefObject& refObj) {
    return StartCoroutine(refObj, std::move(coroutine));
}

void EasyCoroutine::StopCoroutine(const RefObject& refObj) {
    ReleaseWhere([&](const auto& runner) { return runner.refObject.Id() == refObj.Life().Id(); });
}

void EasyCoroutine::StopCoroutine(std::uint32_t id) {
    ReleaseWhere([id](const auto& runner) { return runner.ID() == id; });
}

void EasyCoroutine::OnAwake() {
    Engine::SceneManager::OnActiveSceneChanged().Add(
        this, [this](const auto&, const auto&) { generalRefObj = RefObject::MakeGeneral(); });
    generalRefObj = RefObject::MakeGeneral();
    pool.emplace(
        Owner(), [](Runner runner) { runner->Disable(); }, [](Runner runner) { runner->Enable(); },
        kPoolCapacity, kPoolMaximum);
    Owner()->name = "[EasyCoroutine]";
    Owner()->MakePersistent();
}

void EasyCoroutine::OnFrame() {
    ReleaseWhere([](const auto& runner) { return !runner.IsAlive() || !runner.IsRunning(); });
}

// The ended runners leave items before the pool sees them, so Disable does not run in the middle
// of the erase. With runners 1, 2 and 3 where 1 and 3 are over, items keeps 2, and 3 is released
// before 1.
void EasyCoroutine::ReleaseWhere(const std::function<bool(const EasyCoroutineScript&)>& isOver) {
    std::vector<Runner> ended;
    std::erase_if(items, [&](const Runner& runner) {
        if (!isOver(*runner)) return false;
        ended.push_back(runner);
        return true;
    });
    for (auto runner = ended.rbegin(); runner != ended.rend(); ++runner) {
        // One that the pool turns away lives until the frame ends, and must not step meanwhile.
        if (!pool->Set(*runner)) (*runner)->Disable();
    }
}

} // namespace Zandrel::Orvo
