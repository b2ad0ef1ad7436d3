/// The costume icon that can fly out of a gift box and dress the character, and the anchors by
/// which props find their height on the screen.
#pragma once

#include "game/common/kit/singleton_two.h"
#include "game/dress/flow/cloth_type.h"
#include "game/dress/stagecraft.h"

namespace Engine {
class RectTransform;
}
namespace Krell::Tween {
class KrellTweenScale;
class KrellTweenUIAnchoredPosition;
} // namespace Krell::Tween

namespace Vodevez3::DressScene {

/// The built-in picture of a costume is this, followed by its number.
inline constexpr const char* kCostumePictures = "DressBG/UI/";

class DressUILoader : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DressUILoader>& type);

    /// What a tap on the panel leads to.
    void ReplaceInteraction(ClothType clothType);
    /// Hides the icon, back at its start.
    void ResetPos();
    /// Shows and names the next costume, then calls back and puts it on.
    void ResetAndDisplay(Engine::Action OnReplace);

private:
    void OnCreate() override;
    void OnFirstRun() override;

    void ReplaceDress();
    static void PlaySound(int key);
    void SetSprite(int key);
    Engine::Routine DisplayIcon();

    Engine::Ref<Engine::Particles> IconEffect;
    int currentKey = 0;
    std::size_t passIndex = 0;
    std::vector<int> randPassIndexs;
    Engine::Action onReplace;
    Engine::Ref<Krell::Tween::KrellTweenUIAnchoredPosition> posTweener;
    Engine::Ref<Krell::Tween::KrellTweenScale> scaleTweener;
    Engine::Vec3 frompos{0};
};

} // namespace Vodevez3::DressScene

/// Takes each anchor's position as a screen point at depth 0. For a perspective camera every such
/// point is the camera's own place, so props rise to its height.
class ObjUIPosController : public SingletonTwo<ObjUIPosController> {
public:
    static void Describe(Engine::TypeBuilder<ObjUIPosController>& type);

    Engine::Vec3 GetWindmillWordPos() const;
    Engine::Vec3 GetAngelDressCloudWordPos() const;

private:
    Engine::Ref<Engine::RectTransform> windmillPos;
    Engine::Ref<Engine::RectTransform> angelDressCloudPos;
};
