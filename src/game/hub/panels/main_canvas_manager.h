/// The four activity buttons. A newcomer can press only the first, which leads to the food.
#pragma once

#include "engine/tween/tween.h"
#include "framework/objects/singletons.h"
#include "game/common/flow/scene_managers.h"

namespace Vodevez3::Common {

class MainCanvasManager : public Zandrel::Orvo::MonoSingleton<MainCanvasManager> {
public:
    static void Describe(Engine::TypeBuilder<MainCanvasManager>& type);

    void ShowButtonPanel();
    /// Whether the buttons dip under the finger.
    void AchieveButtonScale(bool isSHow);
    /// Shrinks them away.
    void ScaleButton();
    /// Pops them in. Nothing in the scene can be touched meanwhile.
    void ShowUIByBubble();
    void ShowMask(bool state) { Mask->SetActive(state); }
    void CanNotClickOtherButton() { ClickMask->SetActive(true); }
    /// Points at an activity's button.
    void GuideCurrentShouldClickSceneEffect(SceneName scenename);

    void GotoTheGameScene(Engine::Ref<Engine::SceneObject> button);
    void EnterScene(SceneName sceneName);

    /// A button has been released, and its scene is about to be asked for.
    bool IsHasClick = false;

private:
    using Object = Engine::Ref<Engine::SceneObject>;

    void OnFirstRun() override;
    Engine::Routine BubbleIn();
    Engine::Routine Leave(SceneName activity);
    void ReportChoice(SceneName activity) const;
    void UpdateTour(SceneName activity);

    bool isFirstEnter = false; ///< Wipes every preference: for trying a first run.
    Object FeedItem, ChangeItem, PlantItem, LabItem;
    Object ButtonPanel, Mask, ClickMask, EventSystem;
    /// By `SceneName`.
    std::vector<Engine::Ref<SceneItem>> items;
    SceneName currentSceneName = SceneName::喂食场景;
    bool isPushEffect = false; ///< A button has been pointed at.
    Engine::RoutineHandle bubbling;
};

} // namespace Vodevez3::Common
