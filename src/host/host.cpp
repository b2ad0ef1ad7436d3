#include "host/host.h"

#include "engine/core/thread_pool.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Host {

void Install() {}

void PostMessage(std::string name, std::string data) {
    Engine::ThreadPool::PostToMainThread([name = std::move(name), data = std::move(data)] {
        if (const auto receiver = Engine::SceneObject::Find("NativePluginEventHandler")) {
            receiver->SendMessage(name, data);
        }
    });
}

void SetInBackground(bool isInBackground) {
    Engine::World::SetPaused(isInBackground);
    PostMessage(isInBackground ? "pause" : "resume");
}

} // namespace Host
