/*
 * Implements the tree of scene objects: lookup by path, name or tag, changes of parent and
 * activity, transforms, component searches and messages. Ownership and hooks are left to
 * `Lifecycle`, which the methods here call after changing an object's own state. Local position,
 * rotation and scale are the stored truth; the world matrix is a cache that `MarkMoved`
 * invalidates downwards and `LocalToWorld` rebuilds on demand. Many searches hand out lists of
 * references rather than the live child lists, so callers can run hooks while walking them.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

#include <cmath>

namespace Engine {

template const Type& TypeOf<Ref<SceneObject>>();

namespace {

std::vector<Ref<SceneObject>> RefsTo(const Lifecycle::Siblings& objects) {
    std::vector<Ref<SceneObject>> refs;
    refs.reserve(objects.size());
    for (const auto& object : objects) refs.emplace_back(object.get());
    return refs;
}

// Lists parents before their children, root by root, which decides which of several matches `Find`
// returns.
std::vector<Ref<SceneObject>> AllActiveObjects() {
    std::vector<Ref<SceneObject>> all;
    for (const auto& root : SceneObject::Roots()) {
        if (root->isHidden) continue;
        for (const auto& object : root->Subtree(Inactive::Skip)) all.push_back(object);
    }
    return all;
}

/// "a/b/c" is "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    const std::size_t slash = path.find('/');
    return {path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1)};
}

} // namespace

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    return Lifecycle::Create(std::move(name), parent, false);
}

// In "/a/b" the object "a" must be a root, while for "a/b" it may sit at any depth. If "b" is not
// below the first "a", the next "a" is tried.
Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const bool isRooted = path.starts_with('/');
    const auto [first, rest] = SplitFirst(path.substr(isRooted ? 1 : 0));
    for (const auto& object : AllActiveObjects()) {
        if (object->name != first || (isRooted && object->parent)) continue;
        const Ref<SceneObject> found = rest.empty() ? object : object->FindChild(rest);
        // `FindChild` also finds inactive objects, so the result needs its own test.
        if (found && found->isActive) return found;
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    auto objects = AllActiveObjects();
    std::erase_if(objects, [tag](const auto& object) { return object->tag != tag; });
    return objects;
}

std::vector<Ref<SceneObject>> SceneObject::Roots() { return RefsTo(Lifecycle::RootList()); }

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active) Lifecycle::Refresh({this});
}

// Applies to the whole tree, since `SceneName` asks the root. Loading a single scene spares roots
// whose scene name is empty.
void SceneObject::MakePersistent() { Root()->scene.clear(); }

const std::string& SceneObject::SceneName() const { return parent ? parent->SceneName() : scene; }

Ref<SceneObject> SceneObject::Root() { return parent ? parent->Root() : Ref(this); }

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent == parent || !Life().IsAlive()) return;
    // `IsBelow` is true for the object itself too. A cycle would make walks up the tree, such as
    // `Path`, recurse without end.
    if (newParent && newParent->IsBelow(this)) {
        throw ArgumentError(fmt::format("{} cannot be put below itself", Path()));
    }
    // The world pose must be read before `Reparent`, since afterwards it would be computed from
    // the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Lifecycle::Reparent(*this, newParent.Get());
    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 2 below a parent of scale 4 gives local scale 0.5. On an axis where the
            // parent's scale is 0 no local value could restore it, so the old one stays.
            if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
        }
        SetRotation(rotation);
        SetPosition(position);
    }
    Lifecycle::NotifyParentChanged(*this);
    // The new parent may differ in activity, so `OnEnable` or `OnDisable` can follow, after
    // `OnParentChanged`.
    Lifecycle::Refresh({this});
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw RangeError(fmt::format("{} has no child {}", Path(), index));
    }
    return children[index].get();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const { return RefsTo(children); }

// The object itself comes first. With `Inactive::Skip` an inactive start gives an empty list.
std::vector<Ref<SceneObject>> SceneObject::Subtree(Inactive inactive) {
    std::vector<Ref<SceneObject>> objects;
    const auto visit = [&](const auto& self, SceneObject& object) -> void {
        if (inactive == Inactive::Skip && !object.isActive) return;
        objects.emplace_back(&object);
        for (const auto& child : object.children) self(self, *child);
    };
    visit(visit, *this);
    return objects;
}

// Looks at direct children for each part of the path, inactive ones included. Among children of
// the same name, it goes on to the next if the rest of the path is not below the first.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const auto [first, rest] = SplitFirst(path);
    for (const auto& child : children) {
        if (child->name != first) continue;
        if (const auto found = rest.empty() ? Ref(child.get()) : child->FindChild(rest))
            return found;
    }
    return nullptr;
}

// Searches depth first, so a match deep below the first child wins over the second child itself.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (const auto found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

bool SceneObject::IsBelow(Ref<SceneObject> ancestor) const {
    return ancestor == this || (parent && parent->IsBelow(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Lifecycle::SiblingsOf(*this);
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    return static_cast<int>(place - siblings.begin());
}

// The index counts the siblings without this object. In a, b, c, moving a to 1 gives b, a, c; 2 or
// more, or a negative index, puts it last.
void SceneObject::SetSiblingIndex(int index) {
    if (!Life().IsAlive()) return;
    auto& siblings = Lifecycle::SiblingsOf(*this);
    const auto from = siblings.begin() + SiblingIndex();
    auto self = std::move(*from);
    siblings.erase(from);
    const bool fits = index >= 0 && index < std::ssize(siblings);
    siblings.insert(fits ? siblings.begin() + index : siblings.end(), std::move(self));
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::MarkMoved() {
    // Relies on a rule that `LocalToWorld` keeps: an object whose matrix is current has no moved
    // ancestor. A change must therefore go through here, or stale matrices remain below.
    if (std::exchange(hasMoved, true)) return; // Then all below are marked already.
    for (const auto& child : children) child->MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // Unit length matters because `SetRotation` uses the conjugate as the inverse, which holds
    // only for unit quaternions.
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

// Multiplies axis by axis up the tree and ignores rotations, so below a rotated, unevenly scaled
// parent it is only an approximation of the matrix's scale.
Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's part is undone from the left.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    // With no direction to look in, as when the target is the object's own position, the rotation
    // stays.
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

const Mat4& SceneObject::LocalToWorld() const {
    if (hasMoved) {
        localToWorld = ComposeMatrix(localPosition, localRotation, localScale);
        // Brings the ancestors up to date first, so clearing the flag here never leaves a current
        // matrix below a moved parent.
        if (parent) localToWorld = parent->LocalToWorld() * localToWorld;
        hasMoved = false;
    }
    return localToWorld;
}

Mat4 SceneObject::WorldToLocal() const {
    // A scale of 0 on one axis makes the determinant 0, and then there is no inverse. The zero
    // matrix stands for that instead of infinities; subnormal, infinite and NaN determinants are
    // treated alike.
    const bool hasInverse = std::isnormal(glm::determinant(LocalToWorld()));
    return hasInverse ? glm::inverse(LocalToWorld()) : Mat4(0);
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    return Lifecycle::AddComponent(*this, type);
}

std::vector<Ref<Component>> SceneObject::Components() const {
    std::vector<Ref<Component>> refs;
    refs.reserve(components.size());
    for (const auto& component : components) refs.emplace_back(component.get());
    return refs;
}

Object* SceneObject::FindComponent(Filter filter) const {
    for (const auto& component : components) {
        if (filter(component.get())) return component.get();
    }
    return nullptr;
}

Object* SceneObject::FindComponentBelow(Filter filter, Inactive inactive) const {
    if (Object* own = FindComponent(filter)) return own;
    for (const auto& child : children) {
        // Tests the child's own flag, not `isActive`, so a search that starts in an inactive tree
        // still finds what is switched on within it. The starting object is searched in either
        // case.
        if (inactive == Inactive::Skip && !child->isActiveSelf) continue;
        if (Object* found = child->FindComponentBelow(filter, inactive)) return found;
    }
    return nullptr;
}

Object* SceneObject::FindComponentAbove(Filter filter) const {
    Object* own = FindComponent(filter);
    return own || !parent ? own : parent->FindComponentAbove(filter);
}

// Without `below` only this object's components are examined; with it the children follow, parents
// first.
std::vector<Object*> SceneObject::CollectComponents(Filter filter,
                                                    std::optional<Inactive> below) const {
    std::vector<Object*> found;
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        for (const auto& component : object.components) {
            if (filter(component.get())) found.push_back(component.get());
        }
        if (!below) return;
        for (const auto& child : object.children) {
            if (below == Inactive::Include || child->isActiveSelf) self(self, *child);
        }
    };
    visit(visit, *this);
    return found;
}

std::vector<Object*> SceneObject::CollectEverywhere(Filter filter, Inactive inactive) {
    std::vector<Object*> found;
    for (const auto& root : Lifecycle::RootList()) {
        // Uses `isActive`, which is false under construction, so `Inactive::Skip` also leaves out
        // scenes that are still being built.
        if (root->isHidden || (inactive == Inactive::Skip && !root->isActive)) continue;
        for (Object* component : root->CollectComponents(filter, inactive)) {
            found.push_back(component);
        }
    }
    return found;
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
    if (!isActive) return false;
    bool wasReceived = false;
    // A list of references, because a receiver may add or destroy components; those gone by their
    // turn are skipped.
    for (const auto& component : Components()) {
        if (!component) continue;
        const Type& type = component->GetType();
        const std::size_t given = argument.IsNull() ? 0 : 1;
        const MethodInfo* receiver = type.FindMethod(method, given);
        // Falls back on the other form: with an argument, a method without parameters will do, and
        // without one, a method with one parameter receives the null value.
        if (!receiver) receiver = type.FindMethod(method, 1 - given);
        if (!receiver) continue;
        wasReceived = true;
        const auto deliver = [&] {
            const Value result = receiver->Invoke(Value::ViewObject(*component),
                                                  {&argument, receiver->parameters.size()});
            if (auto* routine = result.TryGet<Routine>()) {
                component->StartRoutine(std::move(*routine));
            }
        };
        Guard(deliver, fmt::format("{}.{}", type.name, method));
    }
    return wasReceived;
}

bool SceneObject::BroadcastMessage(std::string_view method, const Value& argument) {
    bool wasReceived = false;
    for (const auto& object : Subtree(Inactive::Skip)) {
        // An earlier receiver may have destroyed or deactivated this object; the first is tested
        // here, the second in `SendMessage`.
        if (object && object->SendMessage(method, argument)) wasReceived = true;
    }
    return wasReceived;
}

// Even with a delay of 0 the target lives on until the next `CollectGarbage`, whereas `DestroyNow`
// runs the hooks before it returns.
void Destroy(Ref<Object> target, float delay) { Lifecycle::DestroyAt(target, Time::Now() + delay); }

void DestroyNow(Ref<Object> target) { Lifecycle::DestroyNow({target}); }

} // namespace Engine
