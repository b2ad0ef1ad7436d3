/// Small components that a scene puts on an object to get one thing done.
#pragma once

#include "engine/scene/component.h"

#include <map>

namespace Engine {
class Camera;
}

namespace Vodevez3::Common {

/// The first one keeps its object across scene loads; any later one destroys its own.
class UnDestroyInScene : public Engine::Component {
public:
    static inline Engine::Ref<UnDestroyInScene> instance;

protected:
    void OnCreate() override;
};

/// A hint that shows only in Chinese.
class TixiAutoHide : public Engine::Component {
protected:
    void OnFirstRun() override;
};

class ObjectManage : public Engine::Component {
public:
    /// Null, with a line in the log, until one has first run.
    static Engine::Ref<ObjectManage> Instance();

    /// A new name is entered, with no object.
    Engine::Ref<Engine::SceneObject> SearchObjectInList(const std::string& objectName) {
        return listObject[objectName];
    }

    std::map<std::string, Engine::Ref<Engine::SceneObject>> listObject;

protected:
    void OnFirstRun() override;

private:
    static inline Engine::Ref<ObjectManage> instance;
};

/// Each takes the pointer's screen position.
struct IRaycastReact {
    virtual ~IRaycastReact() = default;
    virtual void OnMouseDown(Engine::Vec3 position) = 0;
    virtual void OnMouseUp(Engine::Vec3 position) = 0;
    virtual void OnMouseDrag(Engine::Vec3 position) = 0;
    virtual void OnMouseMove(Engine::Vec3 position) = 0;
};

/// Tells the object under the pointer, every frame, where the pointer is.
class RaycastManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RaycastManager>& type);

    /// That of the nearest collider under the pointer, if it has one.
    Engine::Ref<IRaycastReact> GetRaycastReact() const;

    Engine::Ref<Engine::Camera> cam;
    int layerMask = 0; ///< Not applied.
    bool ignoreMouseMoveRaycast = false;

protected:
    void OnFrame() override;
};

} // namespace Vodevez3::Common

/// What the activities note about an animator in their XML lists.
namespace Scene6Animator {

struct AnimatorXML {
    static void Describe(Engine::TypeBuilder<AnimatorXML>& type);

    std::string animatorName;
    std::string path;
    int id = 0;
};

} // namespace Scene6Animator
