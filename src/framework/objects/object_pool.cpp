#include "framework/objects/object_pool.h"

#include "engine/platform/application.h"

namespace Zandrel::Orvo {

using Engine::Ref;
using Engine::SceneObject;

SceneObjectPool::SceneObjectPool(bool crossScenePool, std::optional<std::string> name, int capacity,
                                 int maxCapacity)
    : ObjectPool(capacity, maxCapacity), CrossScenePool(crossScenePool),
      name(name.value_or("[SceneObjectPool]")) {
    instantiateFn = [this] { return CreateSceneObject(); };
    disposeFn = [this](Ref<SceneObject> obj) { DestroySceneObject(obj); };
}

Ref<SceneObject> SceneObjectPool::Get() {
    const Ref<SceneObject> obj = ObjectPool::Get();
    obj->SetActive(true);
    if (Container()) obj->SetParent(nullptr);
    return obj;
}

bool SceneObjectPool::Set(Ref<SceneObject> obj) {
    if (!ObjectPool::Set(obj)) return false;
    obj->SetActive(false);
    obj->SetParent(Container());
    return true;
}

void SceneObjectPool::SetContainer(Ref<SceneObject> obj) {
    if (UsesContainer()) containerObj = obj;
}

Ref<SceneObject> SceneObjectPool::CreateSceneObject() { return SceneObject::Create("New Object"); }

void SceneObjectPool::DestroySceneObject(Ref<SceneObject> obj) { Engine::Destroy(obj); }

bool SceneObjectPool::UsesContainer() const {
    return CrossScenePool || Engine::Application::Facts().platform == Engine::Platform::Editor;
}

Ref<SceneObject> SceneObjectPool::Container() {
    if (!containerObj && UsesContainer()) {
        containerObj = SceneObject::Create(name);
        if (CrossScenePool) containerObj->MakePersistent();
    }
    return containerObj;
}

} // namespace Zandrel::Orvo
