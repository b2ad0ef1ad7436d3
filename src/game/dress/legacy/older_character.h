/// Older components of the character and what he wears or holds.
#pragma once

#include "game/dress/backgrounds/replace_bg_control.h"

namespace Vodevez3::DressScene {

/// He cheers at a tap, and notes which way a long swipe went.
class PelloAnimator : public Engine::Component,
                      public Engine::IPointerClickHandler,
                      public Engine::IDragHandler {
public:
    static void Describe(Engine::TypeBuilder<PelloAnimator>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override { delta = event.position.x; }
    void OnDrag(const Engine::PointerEvent& event) override;

    bool isTureLeft = false;

private:
    Engine::Ref<Engine::SceneObject> pello;
    float delta = 0; ///< Where the drag began.
};

} // namespace Vodevez3::DressScene

namespace Zandrel::Velmar {

/// A cake with no party around it.
class CreamControl : public Engine::Component, public IBgInteractive {
public:
    static void Describe(Engine::TypeBuilder<CreamControl>& type);

    void OnPointerClick(const Engine::PointerEvent&) override {}
    void PlayAnimator(const std::string& trigger);

private:
    void OnEnable() override;

    Engine::Ref<Engine::Animator> BgAnimator, cake;
    Engine::Ref<Engine::SceneObject> candleLight, cakeObject;
};

/// For a button that takes the costume off.
class DressManager : public SingletonTwo<DressManager> {
public:
    static void Describe(Engine::TypeBuilder<DressManager>& type);

    void Delete();
};

/// Dresses its own object's skeleton in the first of its models.
class ComBineBodyControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ComBineBodyControl>& type);
    static void AddSkinnedMeshFromModle(Engine::Ref<Engine::SceneObject> target,
                                        Engine::Ref<Engine::SceneObject> model);

private:
    void OnFirstRun() override { AddSkinnedMeshFromModle(Owner(), source.at(0)); }

    std::vector<Engine::Ref<Engine::SceneObject>> source;
};

} // namespace Zandrel::Velmar
