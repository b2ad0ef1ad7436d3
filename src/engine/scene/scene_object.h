/// A thing in a scene: a name, a place in the hierarchy, a pose, and the components that give it
/// looks and behaviour. The scene owns it; everybody else holds a `Ref`.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type.h"

namespace Engine {

class Component;

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };
/// Which pose an object keeps when it gets a new parent.
enum class Keep { World, Local };

class SceneObject final : public Object {
public:
    /// A new, empty object: under `parent`, or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    /// The first active object with that name, or with that path ("Pool/Boat"; "/Pool" is a root).
    static Ref<SceneObject> Find(std::string_view path);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    /// The root objects of every loaded scene, persistent ones included.
    static std::vector<Ref<SceneObject>> Roots();

    ~SceneObject() override;

    std::string name;
    std::string tag;
    int layer = 0;
    /// A hidden root object is found by no search and outlives its scene.
    bool isHidden = false;

    bool IsActiveSelf() const { return isActiveSelf; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return isActive; }
    void SetActive(bool active);
    /// Keeps the object's root, and so the object, across scene loads.
    void MakePersistent();
    /// Empty for a persistent object.
    const std::string& SceneName() const;

    // Hierarchy.
    Ref<SceneObject> Parent() const { return parent; }
    Ref<SceneObject> Root();
    /// Null makes it a root. A parent that would make a cycle throws.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Ref<SceneObject> Child(int index) const;
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// The object itself and everything below it, parents first.
    std::vector<Ref<SceneObject>> Subtree(Inactive inactive = Inactive::Include);
    /// A direct child by name, or a deeper one by path; active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name at any depth below; active or not.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    /// True for the object itself too.
    bool IsBelow(Ref<SceneObject> ancestor) const;
    int SiblingIndex() const;
    /// An index out of range makes it the last.
    void SetSiblingIndex(int index);
    std::string Path() const;

    // Pose.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales up to the root; exact unless a rotation skews them.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Turns +Z towards a point; does nothing when the object stands on it.
    void LookAt(Vec3 target, Vec3 up = kUp);
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }

    const Mat4& LocalToWorld() const;
    /// All zero when a scale of 0 leaves no way back.
    Mat4 WorldToLocal() const;
    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const { return WorldToLocal() * Vec4(worldPoint, 1); }

    // Components. `T` may be a base class or an interface; lists are in the order of adding.
    /// On an active object the component's `OnCreate` and `OnEnable` run inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(TypeOf<T>()).template As<T>();
    }
    Ref<Component> AddComponent(const Type& type);
    std::vector<Ref<Component>> Components() const;

    template <class T>
    Ref<T> GetComponent() const {
        return Ref<T>::Cast(FindComponent(&IsA<T>));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// These look at the object itself first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Ref<T>::Cast(FindComponentBelow(&IsA<T>, inactive));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Ref<T>::Cast(FindComponentAbove(&IsA<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return CastAll<T>(CollectComponents(&IsA<T>, std::nullopt));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return CastAll<T>(CollectComponents(&IsA<T>, inactive));
    }
    /// Searches every loaded scene and the persistent objects.
    template <class T>
    static std::vector<Ref<T>> FindAllOfType(Inactive inactive = Inactive::Skip) {
        return CastAll<T>(CollectEverywhere(&IsA<T>, inactive));
    }
    template <class T>
    static Ref<T> FindOfType(Inactive inactive = Inactive::Skip) {
        const auto all = CollectEverywhere(&IsA<T>, inactive);
        return Ref<T>::Cast(all.empty() ? nullptr : all.front());
    }

    /// Calls the described method of that name on each component of an active object, with the
    /// argument if it takes one. A routine that it answers is started. Answers whether any had it.
    bool SendMessage(std::string_view method, const Value& argument = {});
    /// The same for the object and everything below it.
    bool BroadcastMessage(std::string_view method, const Value& argument = {});

private:
    friend class Lifecycle;
    using Filter = bool (*)(Object*);

    SceneObject() = default;

    template <class T>
    static bool IsA(Object* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Object*>& found) {
        std::vector<Ref<T>> refs;
        for (Object* component : found) refs.push_back(Ref<T>::Cast(component));
        return refs;
    }

    Object* FindComponent(Filter filter) const;
    Object* FindComponentBelow(Filter filter, Inactive inactive) const;
    Object* FindComponentAbove(Filter filter) const;
    /// The object's own components; with `below`, its descendants' too.
    std::vector<Object*> CollectComponents(Filter filter, std::optional<Inactive> below) const;
    static std::vector<Object*> CollectEverywhere(Filter filter, Inactive inactive);
    void MarkMoved();

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::shared_ptr<Component>> components;
    std::string scene; ///< Only a root's counts.
    bool isActiveSelf = true;
    bool isActive = false;
    bool isUnderConstruction = false;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 localToWorld{1};
    mutable bool hasMoved = true;
};

extern template const Type& TypeOf<Ref<SceneObject>>();

/// Destroys a scene object with all below it, or one component, at the end of the frame in which
/// `delay` seconds have passed. Until then it lives on. Null is ignored.
void Destroy(Ref<Object> target, float delay = 0);
/// Destroys it inside this call. Its memory still lasts until the end of the frame.
void DestroyNow(Ref<Object> target);

} // namespace Engine
