/*
 * Keeps reusable scene objects below one persistent object. Init must come before Ins; then Get
 * hands out an object by key, and Set or DaxPoolable::Dispose brings it back. A template that is
 * not registered is fetched from the built-in resources and cloned onto an inactive shelf, and
 * further copies are made from that clone.
 */
#include "game/common/helpers/dax_pool.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"

namespace Vodevez3::Common {

using namespace Engine;

namespace {

constexpr int kCapacity = 500;

} // namespace

void DaxPool::Init(const Item& masterObj) {
    if (instance) {
        throw InvalidOperationError("you already initliaized once. no need to do this any more.");
    }
    if (!masterObj) return;
    masterObj->MakePersistent();
    instance = std::make_unique<DaxPool>(SceneObject::Create("Pool", masterObj));
}

DaxPool& DaxPool::Ins() {
    if (!instance) throw NullReferenceError("you need first call Init Method to initialize!");
    return *instance;
}

DaxPool::DaxPool(const Item& container) : TemplateObjectPool(kCapacity), poolObject(container) {
    if (!container) throw NullReferenceError("missing pooling object!");
    // Each pooled object must carry a DaxPoolable: AddTemplate checks the templates for it, and
    // their clones inherit it.
    KeyExtractor = [](const Item& object) { return object->GetComponent<DaxPoolable>()->Key(); };
    ObjectCreator = [this](const std::string& key) {
        const Item original = GetTemplate(key);
        if (!original) throw NullReferenceError("prefab don't exist!");
        return Instantiate(original);
    };
}

void DaxPool::Set(Item object) {
    const auto poolable = object->GetComponent<DaxPoolable>();
    if (!poolable) return;
    // The hook runs first, before the object loses its pool and is switched off.
    poolable->OnPoolDisable();
    poolable->Pool = nullptr;
    object->SetActive(false);
    object->SetParent(poolObject);
    TemplateObjectPool::Set(object);
}

DaxPool::Item DaxPool::Get(const std::string& key) {
    const Item object = TemplateObjectPool::Get(key);
    const auto poolable = object->GetComponent<DaxPoolable>();
    poolable->OnPoolEnable();
    poolable->Pool = this;
    return object;
}

void DaxPool::Purge() {
    TemplateObjectPool::Purge();
    templateDict.clear();
    // The exchange clears shelf, so the next GetTemplate builds a new one instead of using the
    // destroyed one.
    Destroy(std::exchange(shelf, nullptr));
}

void DaxPool::AddTemplate(Item original) {
    if (!original->GetComponent<DaxPoolable>()) {
        throw ArgumentError("game object must have 'DaxPoolable' component!");
    }
    TemplateObjectPool::AddTemplate(original);
}

DaxPool::Item DaxPool::GetTemplate(const std::string& key) {
    if (HasTemplate(key)) return templateDict.at(key);
    const auto source = Resources::Find<Template>(key);
    if (!source) return nullptr;
    if (!shelf) {
        shelf = SceneObject::Create("Templates", poolObject);
        // Must precede the cloning below, or the first template would wake.
        shelf->SetActive(false);
    }
    const Item original = Instantiate(source, shelf);
    AddTemplate(original);
    return original;
}

void DaxPoolable::Dispose() {
    // Set clears Pool, so a second call does nothing.
    if (Pool) Pool->Set(Owner());
}

void SimplePoolable::Describe(TypeBuilder<SimplePoolable>& type) {
    type.Field("key", &SimplePoolable::key);
}

void SimplePoolable::Tell(std::string_view message) const {
    // Not sent as a message, which an object that is being switched off no longer gets.
    for (const auto& component : Owner()->Components()) {
        // Looks for a method of that name without parameters; components lacking one are skipped.
        const MethodInfo* hook = component ? component->GetType().FindMethod(message, 0) : nullptr;
        if (hook) Guard([&] { hook->Invoke(Value::ViewObject(*component), {}); }, message);
    }
}

void AudioControl::OnFirstRun() { aud = GetComponent<AudioSource>(); }

void AudioControl::OnFrame() {
    // A sound paused partway has a play time above 0 and is kept. The object is destroyed, not
    // given back to the pool.
    if (aud->Clip() && !aud->IsPlaying() && aud->PlayTime() == 0) Destroy(Owner());
}

} // namespace Vodevez3::Common
