/// Pools that keep idle objects for reuse, and hand out the oldest first. Main thread only.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

#include <deque>

namespace Zandrel::Orvo {

struct ObjectDisposedError : Engine::Error {
    using Error::Error;
};

/// `T` is a handle (a `Ref` or a shared pointer) whose default value means "none".
template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual T Get() = 0;
    /// Answers whether the pool kept the object; if not, it has been disposed of.
    virtual bool Set(T t) = 0;
    virtual void Dispose() = 0;
    virtual void DisposeObject(T t) = 0;
};

template <class T>
class ObjectPool : public IObjectPool<T> {
public:
    using Hook = std::function<void(T)>;

    explicit ObjectPool(int capacity = 20, int maxCapacity = 500)
        : Capacity(capacity), MaxCapacity(maxCapacity) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() override {
        ThrowIfDisposed();
        while (!pool.empty()) {
            T idle = std::move(pool.front());
            pool.pop_front();
            if (!idle) continue; // It went with its scene.
            if (outPoolFn) outPoolFn(idle);
            return idle;
        }
        return instantiateFn ? instantiateFn() : T();
    }

    bool Set(T t) override {
        ThrowIfDisposed();
        if (AutoExpand || IdleCount() < Capacity) {
            if (IdleCount() < MaxCapacity) {
                if (inPoolFn) inPoolFn(t);
                pool.push_back(std::move(t));
                return true;
            }
            Engine::Log::Error("缓存池溢出!请检查缓存操作是否正确!");
        }
        DisposeObject(std::move(t));
        return false;
    }

    virtual void Purge() {
        ThrowIfDisposed();
        for (T& idle : std::exchange(pool, {})) DisposeObject(std::move(idle));
    }

    /// Afterwards `Get`, `Set` and `Purge` throw `ObjectDisposedError`.
    void Dispose() override {
        if (!disposed) Purge();
        disposed = true;
    }

    void DisposeObject(T t) override {
        if (disposeFn) disposeFn(std::move(t));
    }

    int IdleCount() const { return static_cast<int>(pool.size()); }

    bool AutoExpand = true;
    /// How many idle objects are kept without `AutoExpand`.
    int Capacity;
    int MaxCapacity;

protected:
    std::function<T()> instantiateFn;
    Hook disposeFn;
    Hook inPoolFn;
    /// Not run on a newly made object.
    Hook outPoolFn;

private:
    void ThrowIfDisposed() const {
        if (disposed) throw ObjectDisposedError(Engine::DottedName(typeid(*this)) + " is disposed");
    }

    std::deque<T> pool;
    bool disposed = false;
};

/// Components of class `T`, all on one container object.
template <class T>
class BehaviourPool : public ObjectPool<Engine::Ref<T>> {
public:
    using Hook = typename ObjectPool<Engine::Ref<T>>::Hook;

    explicit BehaviourPool(Engine::Ref<Engine::SceneObject> container, Hook inPoolFn = {},
                           Hook outPoolFn = {}, int cap = 20, int maxCap = 50)
        : ObjectPool<Engine::Ref<T>>(cap, maxCap) {
        this->instantiateFn = [container] { return container->AddComponent<T>(); };
        this->disposeFn = [](Engine::Ref<T> component) { Engine::Destroy(component); };
        this->inPoolFn = std::move(inPoolFn);
        this->outPoolFn = std::move(outPoolFn);
    }
};

/// Scene objects, inactive while idle. A cross-scene pool keeps them under a persistent container.
class SceneObjectPool : public ObjectPool<Engine::Ref<Engine::SceneObject>> {
public:
    explicit SceneObjectPool(bool crossScenePool, std::optional<std::string> name = {},
                             int capacity = 20, int maxCapacity = 500);

    Engine::Ref<Engine::SceneObject> Get() override;
    bool Set(Engine::Ref<Engine::SceneObject> obj) override;
    /// Ignored by a pool that uses no container.
    void SetContainer(Engine::Ref<Engine::SceneObject> obj);

    bool CrossScenePool;

protected:
    virtual Engine::Ref<Engine::SceneObject> CreateSceneObject();
    virtual void DestroySceneObject(Engine::Ref<Engine::SceneObject> obj);

private:
    bool UsesContainer() const;
    Engine::Ref<Engine::SceneObject> Container();

    std::string name;
    Engine::Ref<Engine::SceneObject> containerObj;
};

} // namespace Zandrel::Orvo
