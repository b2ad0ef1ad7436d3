/// Small conversions and searches that belong to no one scene.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {
class Camera;
}

namespace Vodevez3::Common {

enum class DataCollectionType;

enum class SceneType {
    NONE,
    Microphone,
    Main,
    Loading,
    Resting,
    Eating,
    Planting,
    MagicLab,
    Dressing
};

class Extensions {
public:
    /// 0 to `count` - 1, in a random order.
    static std::vector<int> GenerateNumber(int count);

    /// The event's name; "" for a value that is no member.
    static std::string ToDescription(DataCollectionType type);
    static std::string ToStringScene(SceneType sceneType);

    /// 0 when the text is not a number.
    static float ToFloat(std::string_view text);
    /// "{1.0000, 2.5000}"
    static std::string ToPreciseString(Engine::Vec2 vector);
    static std::string ToPreciseString(Engine::Vec3 vector);
    static std::string ToPreciseString(Engine::Vec4 vector);
    /// From "1,2.5". A failure is logged and gives zero.
    static Engine::Vec2 ParseToVector2(std::string_view text);
    static Engine::Vec3 ParseToVector3(std::string_view text);
    static Engine::Vec4 ParseToVector4(std::string_view text);
    static Engine::Color ParseToColor(Engine::Vec4 rgba) { return Engine::Color::FromVec4(rgba); }
    static std::vector<int> ParseToIntArray(const std::vector<std::string>& texts);
    /// Each remainder has the sign of its component.
    static Engine::Vec3 Modular(Engine::Vec3 vector, float factor);

    /// The children leave at once, and are destroyed at the end of the frame.
    static void DestroyAllChildren(Engine::Ref<Engine::SceneObject> parent);
    /// Depth first.
    static Engine::Ref<Engine::SceneObject> FindChildByName(Engine::Ref<Engine::SceneObject> root,
                                                            std::string_view name) {
        return root->FindDescendant(name);
    }
    static void SwitchRaycaster(Engine::Ref<Engine::Camera> camera, bool on);
};

} // namespace Vodevez3::Common
