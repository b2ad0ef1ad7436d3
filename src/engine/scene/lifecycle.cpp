/*
 * Keeps the object tree and drives component hooks from one shared state. Changes to activity or
 * enabling end in `Refresh`, which compares what a component should be with what it is and calls
 * the hooks for the difference. Woken components queue for their first run, and the per-frame
 * passes work through that queue before they walk the sorted list of created components.
 * Destruction has two stages: `DestroyNow` runs the last hooks and expires the targets, while
 * their memory waits in the graveyard until `CollectGarbage`.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler.h"

namespace Engine {
namespace {

struct State {
    Lifecycle::Siblings roots;
    /// Every created component, by execution order and then by age.
    std::vector<Ref<Component>> created;
    // May hold a component twice if it was switched off and on before its first run;
    // `RunFirstRuns` sorts that out.
    std::vector<Ref<Component>> awaitingFirstRun;
    std::vector<std::pair<Ref<Object>, double>> doomed;
    // Owns what has died but may still be in use further up the call stack, such as a component
    // that destroys itself in its own hook.
    std::vector<std::shared_ptr<Object>> graveyard;
};

State& TheState() {
    static auto* state = new State; // Emptied by World::Shutdown, not by static destruction.
    return *state;
}

// Dead references count as order 0, so a list can be sorted without being cleaned first.
int OrderOf(const Ref<Component>& component) {
    return component ? component->GetType().executionOrder : 0;
}

void SortByOrder(std::vector<Ref<Component>>& components) {
    std::ranges::stable_sort(components, {}, OrderOf);
}

// Finds the owning list through `object.parent`, so call it before the parent is changed.
std::unique_ptr<SceneObject> Detach(SceneObject& object) {
    Lifecycle::Siblings& siblings = Lifecycle::SiblingsOf(object);
    const auto place = siblings.begin() + object.SiblingIndex();
    auto owned = std::move(*place);
    siblings.erase(place);
    return owned;
}

// Walks back from the end past higher orders and dead entries, then inserts. With orders 0, 0, 5 a
// new component of order 0 lands between the second 0 and the 5, behind its equals.
void Enlist(Component& component) {
    auto& created = TheState().created;
    auto place = created.end();
    const int order = component.GetType().executionOrder;
    while (place != created.begin() && (!place[-1] || OrderOf(place[-1]) > order)) --place;
    created.insert(place, &component);
}

} // namespace

Lifecycle::Siblings& Lifecycle::RootList() { return TheState().roots; }

Lifecycle::Siblings& Lifecycle::SiblingsOf(const SceneObject& object) {
    return object.parent ? object.parent->children : RootList();
}

Ref<SceneObject> Lifecycle::Create(std::string name, Ref<SceneObject> parent,
                                   bool isUnderConstruction) {
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->name = std::move(name);
    object->parent = parent.Get();
    object->scene = SceneManager::ActiveScene();
    object->isUnderConstruction = isUnderConstruction;
    // Set directly rather than through `Refresh`: a new object has no components yet, so no hook
    // is due.
    object->isActive = !isUnderConstruction && (!parent || parent->isActive);
    return SiblingsOf(*object).emplace_back(std::move(object)).get();
}

void Lifecycle::Finish(const std::vector<Ref<SceneObject>>& objects) {
    // All flags are cleared before the one `Refresh`, so hooks run in execution order across all
    // the objects and not object by object.
    for (const auto& object : objects) object->isUnderConstruction = false;
    Refresh(objects);
}

Ref<Component> Lifecycle::AddComponent(SceneObject& object, const Type& type) {
    const auto value = std::make_shared<Value>(type.Create());
    auto* component =
        type.object ? dynamic_cast<Component*>(type.object(value->Address())) : nullptr;
    if (!component) throw ArgumentError(type.fullName + " is no component");
    component->owner = &object;
    component->componentType = &type;
    // The pointer shares ownership of the whole `Value` but points at the component inside it, so
    // the value lives as long as the entry does.
    object.components.emplace_back(value, component);
    // Taken before the hooks run, since `OnCreate` or `OnEnable` may destroy the component again.
    const Ref<Component> added = component;
    Refresh(*component);
    return added;
}

void Lifecycle::Reparent(SceneObject& object, SceneObject* parent) {
    // Only a root's own `scene` counts. Storing the inherited name before the old parent is lost
    // keeps the object in its scene if it becomes a root.
    object.scene = object.SceneName();
    auto owned = Detach(object);
    object.parent = parent;
    SiblingsOf(object).push_back(std::move(owned));
    object.MarkMoved();
}

void Lifecycle::Call(Component& component, void (Component::*hook)(), const char* hookName) {
    try {
        (component.*hook)();
    } catch (...) {
        ReportUnbuilt(fmt::format("{}.{}", component.GetType().name, hookName));
    }
}

void Lifecycle::ReportUnbuilt(std::string_view where) {
    ReportCurrentException(where);
    if (const auto file = UnreadableCause()) Application::Fail(*file);
}

void Lifecycle::UpdateActive(SceneObject& object, std::vector<Ref<Component>>& changed) {
    const bool isActive = object.isActiveSelf && !object.isUnderConstruction &&
                          (!object.parent || object.parent->isActive);
    // Children depend on this flag and their own, so if it stays the same nothing below needs a
    // visit.
    if (isActive == object.isActive) return;
    object.isActive = isActive;
    for (const auto& component : object.components) changed.emplace_back(component.get());
    for (const auto& child : object.children) UpdateActive(*child, changed);
}

// Works in two passes: first every active flag in the given trees is settled, then the hooks run
// in execution order. A hook therefore never sees a half-updated tree.
void Lifecycle::Refresh(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<Component>> changed;
    for (const auto& object : objects) {
        if (object) UpdateActive(*object, changed);
    }
    if (changed.empty()) return;
    Scheduler::StopRoutinesOfInactive();
    SortByOrder(changed);
    for (const auto& component : changed) {
        if (component) Refresh(*component);
    }
}

// Brings one component up to date. On an active object a disabled component still gets `OnCreate`,
// but `OnEnable` waits until it is enabled as well. Calling this again without a change does
// nothing.
void Lifecycle::Refresh(Component& component) {
    // Any hook may deactivate, disable or destroy, so the facts are read afresh after each.
    const auto canLive = [&] {
        return !component.isDying && component.owner && component.owner->isActive;
    };
    if (!component.wasCreated && canLive()) {
        component.wasCreated = true;
        Enlist(component);
        Call(component, &Component::OnCreate, "OnCreate");
    }
    const bool shouldBeAwake = canLive() && component.isEnabledSelf;
    if (shouldBeAwake == component.isAwake) return;
    // Stored before the hook runs, so a nested `Refresh` from inside the hook does not call it a
    // second time.
    component.isAwake = shouldBeAwake;
    if (!shouldBeAwake) return Call(component, &Component::OnDisable, "OnDisable");
    if (!component.hadFirstRun) TheState().awaitingFirstRun.emplace_back(&component);
    Call(component, &Component::OnEnable, "OnEnable");
}

void Lifecycle::NotifyParentChanged(SceneObject& object) {
    for (const auto& component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
        // Components that have not had `OnCreate` yet are left out; they start out under the new
        // parent anyway.
        if (component && component->wasCreated) {
            Call(*component, &Component::OnParentChanged, "OnParentChanged");
        }
    }
}

void Lifecycle::DestroyAt(Ref<Object> target, double time) {
    if (target) TheState().doomed.emplace_back(target, time);
}

void Lifecycle::DestroyNow(const std::vector<Ref<Object>>& targets) {
    // Hooks may add objects and components to what is dying, so look again until none is new.
    for (bool foundMore = true; foundMore;) {
        std::vector<Ref<Component>> dying;
        const auto doom = [&](const Ref<Component>& component) {
            // The flag is set on first sight, so a component reached through two targets, or by a
            // nested call from a hook, is taken once.
            if (!std::exchange(component->isDying, true)) dying.push_back(component);
        };
        for (const auto& target : targets) {
            if (const auto component = target.As<Component>()) doom(component);
            const auto root = target.As<SceneObject>();
            if (!root) continue;
            for (const auto& object : root->Subtree()) {
                std::ranges::for_each(object->Components(), doom);
            }
        }
        // `isDying` makes `Refresh` put awake components to sleep. All of them get `OnDisable`
        // before the first gets `OnDestroy`.
        for (const auto& component : dying) {
            if (component) Refresh(*component);
        }
        for (const auto& component : dying) {
            if (component && component->wasCreated) {
                Call(*component, &Component::OnDestroy, "OnDestroy");
            }
        }
        foundMore = !dying.empty();
    }
    // Burying a target expires all below it, so a later target that is a duplicate or lies inside
    // an earlier one no longer resolves and is skipped.
    for (const auto& target : targets) {
        if (const auto component = target.As<Component>()) {
            auto& siblings = component->owner->components;
            const auto place =
                std::ranges::find(siblings, component.Get(), &std::shared_ptr<Component>::get);
            TheState().graveyard.push_back(*place);
            Bury(**place);
            siblings.erase(place);
        } else if (const auto object = target.As<SceneObject>()) {
            TheState().graveyard.push_back(Detach(*object));
            // Cleared only after `Detach`, which needs the parent to find the list.
            object->parent = nullptr;
            Bury(*object);
        }
    }
}

void Lifecycle::Bury(Component& component) { component.Expire(); }

// Expires the whole subtree, yet the children stay owned by their parents, so the graveyard needs
// only the top object.
void Lifecycle::Bury(SceneObject& object) {
    object.isActive = false;
    object.Expire();
    for (const auto& component : object.components) Bury(*component);
    for (const auto& child : object.children) Bury(*child);
}

void Lifecycle::CollectGarbage() {
    State& state = TheState();
    // Hooks may doom more objects. One doomed without delay is already due, so it goes in the next
    // round of this same call.
    while (true) {
        std::vector<Ref<Object>> due;
        std::erase_if(state.doomed, [&](const auto& entry) {
            // Entries whose target has died in the meantime also count as due, which removes them
            // from the list; `DestroyNow` passes over them.
            if (entry.first && entry.second > Time::Now()) return false;
            due.push_back(entry.first);
            return true;
        });
        if (due.empty()) break;
        DestroyNow(due);
    }
    Scheduler::Sweep(); // A routine's locals may still lean on its component.
    if (state.graveyard.empty()) return;
    std::erase(state.created, nullptr);
    // The graveyard is emptied before its contents are freed, so a destructor that reaches the
    // state finds a valid, empty list.
    std::exchange(state.graveyard, {});
}

void Lifecycle::RunFirstRuns() {
    while (!TheState().awaitingFirstRun.empty()) {
        auto batch = std::exchange(TheState().awaitingFirstRun, {});
        SortByOrder(batch);
        for (const auto& component : batch) {
            // A component that fell asleep while waiting is dropped here, and queues again on
            // waking because `hadFirstRun` is still false.
            if (component && component->isAwake && !std::exchange(component->hadFirstRun, true)) {
                Call(*component, &Component::OnFirstRun, "OnFirstRun");
            }
        }
    }
}

void Lifecycle::CallAll(void (Component::*hook)(), const char* hookName) {
    RunFirstRuns();
    // Walks a copy because hooks may create components and so insert into the list. Newcomers are
    // not called in this pass; their first run comes at the start of the next one.
    for (const auto& ref : std::vector(TheState().created)) {
        Component* component = ref.Get();
        if (component && component->isAwake && component->hadFirstRun) {
            Call(*component, hook, hookName);
        }
    }
}

void Lifecycle::RunPhysicsStep() { CallAll(&Component::OnPhysicsStep, "OnPhysicsStep"); }
void Lifecycle::RunFrame() { CallAll(&Component::OnFrame, "OnFrame"); }
void Lifecycle::RunLateFrame() { CallAll(&Component::OnLateFrame, "OnLateFrame"); }

void Lifecycle::RunPause(bool isPaused) {
    for (const auto& component : std::vector(TheState().created)) {
        // Tests the object rather than `isAwake`, so disabled components on active objects are
        // told too.
        if (component && component->owner->isActive) {
            Guard([&] { component->OnPause(isPaused); }, component->GetType().name);
        }
    }
}

void Lifecycle::RunQuit() {
    for (const auto& component : std::vector(TheState().created)) {
        if (component && component->owner->isActive) Call(*component, &Component::OnQuit, "OnQuit");
    }
}

} // namespace Engine
