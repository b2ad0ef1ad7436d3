/// Bases for classes that have one instance. Main thread only.
#pragma once

#include "engine/scene/component.h"

namespace Zandrel::Orvo {

/// A plain object, made on first use and kept for the whole run.
template <class T>
class LazyEasyAccess {
public:
    static T& Ins() {
        static T* const instance = new T; // Never freed: it may be used while the program ends.
        return *instance;
    }
};

/// The part of `LegitSingletonBase` that is the same for every class.
class SingletonComponent : public Engine::Component {
protected:
    /// Whether a refused second instance destroys its own object.
    virtual bool DestroyWhenMultiple() const { return true; }
    /// Whether a second instance replaces the first, where it would be refused.
    virtual bool OverrideWhenMultiple() const { return false; }
    /// Right after the instance is registered; use it in place of `OnCreate`.
    virtual void OnAwake() {}
    /// In place of `OnDestroy`; a refused instance gets it too.
    virtual void OnDestroying() {}

    /// Applies the two policies, and answers whether this instance takes the registration.
    bool WinsAgainst(const Engine::Component& registered);
    /// False, with an error line, while no game runs.
    static bool MayCreateLazily();
};

/// A component that registers itself as the one instance of `T` when it is created.
template <class T>
class LegitSingletonBase : public SingletonComponent {
protected:
    void OnCreate() override {
        if (instance && !WinsAgainst(*instance)) return;
        instance = static_cast<T*>(this);
        OnAwake();
    }

    void OnDestroy() override {
        OnDestroying();
        if (instance.Get() == this) instance = nullptr;
    }

    static inline Engine::Ref<T> instance;
};

/// Placed in a scene; `Ins` is null while there is none.
template <class T>
class MonoSingleton : public LegitSingletonBase<T> {
public:
    static Engine::Ref<T> Ins() { return MonoSingleton::instance; }
};

/// Made, on an object of its own, whenever `Ins` finds none.
template <class T>
class LazyMonoSingleton : public LegitSingletonBase<T> {
public:
    static Engine::Ref<T> Ins() {
        if (!LazyMonoSingleton::MayCreateLazily()) return nullptr;
        if (!LazyMonoSingleton::instance) {
            const Engine::Type& type = Engine::TypeOf<T>();
            Engine::SceneObject::Create(type.name + "(LazyMonoSingleton)")->AddComponent(type);
        }
        return LazyMonoSingleton::instance;
    }
};

} // namespace Zandrel::Orvo
