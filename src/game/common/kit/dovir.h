/// A service locator. A root class describes its services as writable static members of type
/// `std::shared_ptr<Service>`; the manager makes one of each and initialises them in two passes.
/// Roots and services name their interfaces with `Base<>` in their `Describe`.
#pragma once

#include "engine/reflect/registry.h"
#include "engine/scene/component.h"

namespace Coilkit {

/// Marks the root whose services live for the whole run.
struct IDovir {
    virtual ~IDovir() = default;
};

/// Marks a root whose services live as long as a `MonoIndieRoot`.
struct IIndieRoot {
    virtual ~IIndieRoot() = default;
};

struct IDovirMember {
    virtual ~IDovirMember() = default;
    virtual void Init() = 0;
    /// After every service of the same root has had its `Init`.
    virtual void PostInit() = 0;
    virtual void Destroy() = 0;
};

using PropertySet = std::vector<const Engine::FieldInfo*>;

/// Holds, in members of its own, the services that are made anew for each scene.
class DovirSceneBase : public Engine::Object {
public:
    void Init();
    void Destroy();

private:
    std::optional<PropertySet> cachedProps;
};

class DovirManager {
public:
    /// A preset root class; when null, the first `IDovir` of the module is the root.
    static inline const Engine::Type* const DOVIR_TYPE = nullptr;

    static bool Initilaized() { return initialized; }
    /// The module whose classes are searched; null before the first `Init`.
    static const Engine::Module* DovirAssembely() { return assembly; }

    /// Leaves the manager uninitialised when there is no root class.
    static void Init();
    static PropertySet InitIndependently(const Engine::Type& type);
    static void InitSceneRoot();
    /// Also destroys the services of the independent roots that have been given up.
    static void DestroySceneRoot();
    /// `o` is a `PropertySet`, a `const Engine::Type*`, or null.
    static void DestroyIndieRoot(Engine::Value o) { indieRootDump.push_back(std::move(o)); }

private:
    static inline bool initialized = false;
    static inline const Engine::Module* assembly = nullptr;
    static inline const Engine::Type* _gt = nullptr;
    static inline std::shared_ptr<DovirSceneBase> _sceneRoot;
    static inline std::vector<Engine::Value> indieRootDump;
};

/// Starts the manager, or its scene root, and the independent roots of the loaded scenes.
class MonoDovir : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MonoDovir>& type);

private:
    void OnCreate() override;
};

class MonoDovirDestroy : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MonoDovirDestroy>& type);

private:
    void OnDestroy() override { DovirManager::DestroySceneRoot(); }
};

class MonoIndieRoot : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MonoIndieRoot>& type);

    std::string indieRootFullClassName;
    Engine::Value indieRootProps;

private:
    void OnDestroy() override { DovirManager::DestroyIndieRoot(indieRootProps); }
};

} // namespace Coilkit
