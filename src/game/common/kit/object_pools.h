/// Pools that file what comes back under a key, and hand the oldest out again.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

#include <deque>
#include <map>

namespace Coilkit {

/// `T` is a handle whose default value means "nothing".
template <class T>
class ObjectPoolBase {
public:
    using Creator = std::function<T(const std::string& key)>;

    ObjectPoolBase(int capacity, int maxCapacity) : Capacity(capacity), MaxCapacity(maxCapacity) {}
    ObjectPoolBase(const ObjectPoolBase&) = delete;
    ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;
    virtual ~ObjectPoolBase() = default;

    virtual void Set(T poolable) {
        const std::string key = KeyExtractor(poolable);
        std::deque<T>& queue = *GetQueue(key, true);
        if (!AutoExpand && std::ssize(queue) >= Capacity) return;
        if (std::ssize(queue) >= MaxCapacity) {
            Engine::Log::Warning("the number in pool " + key +
                                 " max out, did you not pooling game objects correctly?");
        }
        queue.push_back(std::move(poolable));
    }

    virtual T Get(const std::string& key) { return GetObject(key, ObjectCreator); }

    virtual void Purge() {
        for (auto& entry : std::exchange(poolDict, {})) {
            if (DisposeFn) std::ranges::for_each(entry.second, DisposeFn);
        }
    }

    T GetObject(const std::string& key, const Creator& instantiateFn) {
        std::deque<T>& queue = *GetQueue(key, true);
        if (queue.empty()) return instantiateFn ? instantiateFn(key) : T();
        T oldest = std::move(queue.front());
        queue.pop_front();
        return oldest;
    }

    std::deque<T>* GetQueue(const std::string& key, bool createIfNotExists) {
        return createIfNotExists || poolDict.contains(key) ? &poolDict[key] : nullptr;
    }

    /// When off, a queue that holds `Capacity` objects takes no more.
    bool AutoExpand = true;
    int Capacity;
    /// A queue this long still grows, with a warning.
    int MaxCapacity;
    std::function<std::string(const T&)> KeyExtractor;
    Creator ObjectCreator;
    std::function<void(const T&)> DisposeFn;

private:
    std::map<std::string, std::deque<T>> poolDict;
};

/// Pools clones of template objects. Whoever uses it installs `KeyExtractor` first. What comes out
/// of a queue is inactive, and stands where it was left.
class TemplateObjectPool : public ObjectPoolBase<Engine::Ref<Engine::SceneObject>> {
public:
    using Item = Engine::Ref<Engine::SceneObject>;

    explicit TemplateObjectPool(int maxCapacity);

    void Set(Item poolable) override;
    using ObjectPoolBase::Get;
    /// Only a new clone is given the pose.
    Item Get(const std::string& key, Engine::Vec3 position, Engine::Quat rotation);

    virtual void AddTemplate(Item original);
    virtual void RemoveTemplate(Item original) { templateDict.erase(KeyExtractor(original)); }
    bool HasTemplate(Item original) const { return HasTemplate(KeyExtractor(original)); }
    bool HasTemplate(const std::string& key) const { return templateDict.contains(key); }

protected:
    std::map<std::string, Item> templateDict;

private:
    Item Clone(const std::string& key) const;
};

} // namespace Coilkit
