/*
 * Builds services by reflection. A root's fields are filtered for writable pointers to concrete
 * `IDovirMember` classes; each gets a new object and its `Init`, and a second pass runs
 * `PostInit`. `DovirManager::Init` does this once for the static fields of the root class and then
 * creates the scene root, whose own fields are filled again by each later `MonoDovir`.
 * `MonoDovirDestroy` ends the scene's services, along with the independent roots that
 * `MonoIndieRoot` has queued by then.
 */
#include "game/common/kit/dovir.h"

namespace Coilkit {
namespace {

using namespace Engine;

PropertySet PropertiesOf(const Type& type, bool isStatic) {
    PropertySet properties = type.AllFields();
    std::erase_if(properties,
                  [isStatic](const FieldInfo* field) { return field->isStatic != isStatic; });
    return properties;
}

// The pointed-to class must be concrete, because `Fill` creates an object of exactly that class.
template <class Base>
bool CanHold(const FieldInfo* property) {
    const Type& type = property->type();
    return property->CanWrite() && type.kind == Type::Kind::Pointer && !type.element().isAbstract &&
           type.element().IsA(TypeOf<Base>());
}

// The member and the returned pointer share one object. An empty `self` addresses a static field.
template <class Base>
std::shared_ptr<Base> Fill(const FieldInfo& property, const Value& self) {
    const Value instance = property.type().element().Create();
    property.Set(self, instance);
    return instance.Share<Base>();
}

void BuildMembers(const PropertySet& properties, const Value& self) {
    std::vector<std::shared_ptr<IDovirMember>> members;
    for (const FieldInfo* property : properties) {
        if (CanHold<IDovirMember>(property))
            members.emplace_back(Fill<IDovirMember>(*property, self))->Init();
    }
    for (const auto& member : members) member->PostInit();
}

/// Answers whether the property held a member.
bool DestroyMember(const FieldInfo& property, const Value& self) {
    const Value held = property.Get(self);
    auto* member = held.Unwrapped().TryGet<IDovirMember>();
    if (member) member->Destroy();
    return member != nullptr;
}

PropertySet PropertiesIn(const Value& entry) {
    // A `MonoIndieRoot` that goes before its services were built queues a null value, which stands
    // for no fields.
    if (entry.IsNull()) return {};
    if (const auto* properties = entry.TryGet<PropertySet>()) return *properties;
    if (const auto* type = entry.TryGet<const Type*>()) return PropertiesOf(**type, true);
    throw NotSupportedError("ConstructSceneRoot");
}

const Module& ModuleOf(const Type& type) {
    for (const Module& module : Registry::Modules()) {
        if (std::ranges::count(module.types, &type) > 0) return module;
    }
    throw InvalidOperationError("no module lists " + type.fullName);
}

const Type* FindClass(const Module& module, auto matches) {
    const auto found = std::ranges::find_if(module.types, matches);
    return found == module.types.end() ? nullptr : *found;
}

} // namespace

void DovirSceneBase::Init() {
    const Value self = Value::ViewObject(*this);
    // The field list is worked out once and kept, so later scenes skip the filtering and `Destroy`
    // visits the same fields.
    if (!cachedProps) {
        cachedProps = PropertiesOf(*self.GetType(), false);
        std::erase_if(*cachedProps, std::not_fn(CanHold<IDovirMember>));
    }
    BuildMembers(*cachedProps, self);
}

void DovirSceneBase::Destroy() {
    // Before the first `Init` there is no list, and nothing is destroyed.
    for (const FieldInfo* property : cachedProps.value_or(PropertySet()))
        DestroyMember(*property, Value::ViewObject(*this));
}

void DovirManager::Init() {
    if (initialized) throw InvalidOperationError("Init function cannot call more than once!");
    // Without a preset root class, the module that lists `DovirSceneBase` is the one searched.
    assembly = &ModuleOf(DOVIR_TYPE ? *DOVIR_TYPE : TypeOf<DovirSceneBase>());
    _gt = DOVIR_TYPE ? DOVIR_TYPE : FindClass(*assembly, [](const Type* type) {
        return !type->isAbstract && type->IsA(TypeOf<IDovir>());
    });
    // `initialized` is still false here, so the next `MonoDovir` tries again.
    if (!_gt) return;

    // Set before any service is built, so a service that calls `Init` from its own gets the error
    // above instead of a second round.
    initialized = true;
    const PropertySet properties = InitIndependently(*_gt);
    const auto holder = std::ranges::find_if(properties, CanHold<DovirSceneBase>);
    // The root's services are complete by now, so those of the scene may use them in their `Init`.
    if (holder != properties.end()) _sceneRoot = Fill<DovirSceneBase>(**holder, {});
    InitSceneRoot();
}

PropertySet DovirManager::InitIndependently(const Type& type) {
    PropertySet properties = PropertiesOf(type, true);
    BuildMembers(properties, {});
    return properties;
}

void DovirManager::InitSceneRoot() {
    if (_sceneRoot) _sceneRoot->Init();
}

void DovirManager::DestroySceneRoot() {
    if (_sceneRoot) _sceneRoot->Destroy();
    // Walks a copy, because a service's `Destroy` may queue another root and so reallocate the
    // list.
    for (const Value& entry : std::vector(indieRootDump)) {
        for (const FieldInfo* property : PropertiesIn(entry)) {
            // Emptying the static field lets go of the service, and a later entry that names the
            // same field finds nothing to destroy.
            if (DestroyMember(*property, {}) && property->CanWrite()) property->Set({}, nullptr);
        }
    }
}

void MonoDovir::Describe(Engine::TypeBuilder<MonoDovir>& type) { type.ExecutionOrder(-9999); }

void MonoDovirDestroy::Describe(Engine::TypeBuilder<MonoDovirDestroy>& type) {
    type.ExecutionOrder(9999);
}

void MonoDovir::OnCreate() {
    DovirManager::Initilaized() ? DovirManager::InitSceneRoot() : DovirManager::Init();

    // `Init` sets the module before it looks for a root class, so this pointer is valid even when
    // none was found.
    const Module& assembly = *DovirManager::DovirAssembely();
    for (const auto& root : SceneObject::FindAllOfType<MonoIndieRoot>()) {
        const Type* type = FindClass(assembly, [&](const Type* listed) {
            return listed->fullName == root->indieRootFullClassName;
        });
        if (!type)
            throw NullReferenceError("cannot find a IndieRoot class in asssembly: " +
                                     assembly.name);
        if (!type->IsA(TypeOf<IDovir>()) && !type->IsA(TypeOf<IIndieRoot>())) {
            throw InvalidCastError(
                "the Dovir class must implements IDovir or IIndieRoot interface(this is just a "
                "marker interface, no hurt to implement it).");
        }
        // Kept on the component, whose `OnDestroy` passes the list on for `DestroySceneRoot` to
        // work through.
        root->indieRootProps = DovirManager::InitIndependently(*type);
    }
    // Ties the teardown to the life of this object. It comes last, so an exception above leaves it
    // out.
    Owner()->AddComponent<MonoDovirDestroy>();
}

void MonoIndieRoot::Describe(TypeBuilder<MonoIndieRoot>& type) {
    type.Field("indieRootFullClassName", &MonoIndieRoot::indieRootFullClassName);
}

} // namespace Coilkit
