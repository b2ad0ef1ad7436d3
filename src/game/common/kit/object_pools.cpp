/*
 * Reuses clones of template objects. A request takes from the queue of its key and clones the
 * template only when that queue is empty. Returned objects are filed by `KeyExtractor`, so a clone
 * must yield its template's key to be found again.
 */
#include "game/common/kit/object_pools.h"

#include "engine/scene/template.h"

namespace Coilkit {

constexpr int kWarningLength = 500;

// `maxCapacity` becomes the base's `Capacity`, which limits a queue only while `AutoExpand` is
// off.
TemplateObjectPool::TemplateObjectPool(int maxCapacity)
    : ObjectPoolBase(maxCapacity, kWarningLength) {
    // Capturing `this` holds because the base forbids copying.
    ObjectCreator = [this](const std::string& key) { return Clone(key); };
    DisposeFn = [](const Item& object) { Engine::Destroy(object); };
}

void TemplateObjectPool::Set(Item poolable) {
    ObjectPoolBase::Set(poolable);
    poolable->SetActive(false);
}

TemplateObjectPool::Item TemplateObjectPool::Get(const std::string& key, Engine::Vec3 position,
                                                 Engine::Quat rotation) {
    return GetObject(key, [&](const std::string&) {
        const Item clone = Clone(key);
        // An unknown key has no template and yields null, which is passed on to the caller.
        if (clone) {
            clone->SetPosition(position);
            clone->SetRotation(rotation);
        }
        return clone;
    });
}

void TemplateObjectPool::AddTemplate(Item original) {
    const std::string key = KeyExtractor(original);
    // `emplace` leaves an existing entry alone, so the first template stays when this throws.
    if (!templateDict.emplace(key, original).second) {
        throw Engine::ArgumentError("duplicate key: " + key +
                                    " while adding prefab to ObjectPool!");
    }
}

TemplateObjectPool::Item TemplateObjectPool::Clone(const std::string& key) const {
    return HasTemplate(key) ? Engine::Instantiate(templateDict.at(key)) : nullptr;
}

} // namespace Coilkit
