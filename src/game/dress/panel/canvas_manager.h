/// The panel of two costume buttons. It slides away after a choice, comes back with another costume
/// on the used button, and ends the visit once five have been chosen.
#pragma once

#include "game/dress/flow/cloth_type.h"
#include "game/dress/stagecraft.h"

class DataBaseManager;
class DressUIPanel;

namespace Vodevez3::DressScene {

class Item;

class CanvasManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CanvasManager>& type);

    void OnIntial(Engine::Callback<void(ClothType)> onChosen, Engine::Action onAllChosen);
    void OnClickCallBack(Engine::Ref<Engine::SceneObject> button);

    /// Brings the panel back, or calls `OneCircleCallBack` when nothing is left to choose.
    void ShowDressUIPanel();
    void HideDressUIPanel();
    void ShowGuideEffect(bool active) { GuideEffect->SetActive(active); }
    void PlayShowBunttonAnimator();

    Engine::Callback<void(ClothType)> CallBack;
    Engine::Action OneCircleCallBack;
    Engine::Ref<Item> LefrtButton;
    Engine::Ref<Item> RightButton;

private:
    void OnFirstRun() override;
    void OnFrame() override;

    void Open();
    /// Puts the next costume of the order on a button.
    void Offer(const Engine::Ref<Item>& button);
    void ReplaceSprite();
    void RemoveHasClickItemID(int ID) { std::erase(UnClickItemIDList, ID); }
    void EndGame();
    void ScaleGuideButton();
    void ScheduleGuide();

    Engine::Ref<Engine::Animator> Animator;
    Engine::Ref<DataBaseManager> DataBaseManage;
    Engine::Ref<::DressUIPanel> DressUIPanel;
    Engine::Ref<Engine::SceneObject> GuideEffect;
    Engine::Ref<Engine::SceneObject> EventSystem;

    bool IsCanClick = false;
    int CurrentID = 0; ///< The next place in the order of offering.
    Engine::Ref<Item> CurrentItem;
    /// A button's id need not be the costume that it shows, so even a child who taps only one side
    /// comes to the end.
    std::vector<int> UnClickItemIDList;
};

} // namespace Vodevez3::DressScene
