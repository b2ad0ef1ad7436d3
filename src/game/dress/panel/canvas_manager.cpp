/*
 * Runs the two-button costume panel as a cycle of offering, choosing and hiding. OnFirstRun fills
 * both buttons and opens the panel; a tap reports the costume, closes the panel and later slides
 * it out. Once it is off screen, ReplaceSprite puts a new costume on the tapped button, and the
 * panel stays away until ShowDressUIPanel is called. IsCanClick spans the time from tap to
 * replacement, and UnClickItemIDList decides whether the next showing is a return or the end.
 */
#include "game/dress/panel/canvas_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/dress/panel/panel_parts.h"

namespace Vodevez3::DressScene {

using namespace Engine;
using namespace Common;

namespace {

// The panel takes no taps for this long, both at the start and at each return.
constexpr float kOpenDelay = 2;
constexpr float kHideDelay = 1;
constexpr float kGuideInterval = 5;
// Naming the delayed call lets a tap cancel the pending beat without touching the other delayed
// calls.
constexpr const char* kGuideCall = "ScaleGuideButton";

} // namespace

void CanvasManager::Describe(TypeBuilder<CanvasManager>& type) {
    type.Field("CurrentID", &CanvasManager::CurrentID)
        .Field("Animator", &CanvasManager::Animator)
        .Field("LefrtButton", &CanvasManager::LefrtButton)
        .Field("RightButton", &CanvasManager::RightButton)
        .Field("DataBaseManage", &CanvasManager::DataBaseManage)
        .Field("DressUIPanel", &CanvasManager::DressUIPanel)
        .Field("GuideEffect", &CanvasManager::GuideEffect)
        .Field("EventSystem", &CanvasManager::EventSystem);
}

// EndGame calls the second callback without testing it, so this has to run before the list of ids
// runs empty.
void CanvasManager::OnIntial(Callback<void(ClothType)> onChosen, Action onAllChosen) {
    CallBack = std::move(onChosen);
    OneCircleCallBack = std::move(onAllChosen);
}

void CanvasManager::OnFirstRun() {
    IsCanClick = true;
    // With CurrentID starting at 0, the left button gets place 0 of the order and the right one
    // place 1.
    for (const Ref<Item>& button : {LefrtButton, RightButton}) {
        EventTriggerListener::Get(button->Owner())->onUp = {this, &CanvasManager::OnClickCallBack};
        Offer(button);
    }
    // Offer gives ids from 0 to kCostumeCount - 1, so this list has to cover the same range for
    // the visit to end.
    UnClickItemIDList = {0, 1, 2, 3, 4};
    DressUIPanel->IsOpenDressUIPanelCanvas(false);
    CallLater(kOpenDelay, [this] {
        ShowGuideEffect(true);
        Open();
    });
}

void CanvasManager::OnFrame() {
    if (Input::KeyDown(Key::P)) ShowDressUIPanel();
    if (Input::KeyDown(Key::I)) HideDressUIPanel();
}

void CanvasManager::OnClickCallBack(Ref<SceneObject> button) {
    if (!IsCanClick) return;
    CancelCalls(kGuideCall);
    IsCanClick = false;
    // Kept for ReplaceSprite, which runs long after this call has returned.
    CurrentItem = button->GetComponent<Item>();
    ShowGuideEffect(false);
    if (!CallBack) return;

    CallBack(CurrentItem->GetClothType());
    CurrentItem->ShowEffect();
    DressUIPanel->IsOpenDressUIPanelCanvas(false);
    CallLater(kHideDelay, [this] { HideDressUIPanel(); });
}

void CanvasManager::HideDressUIPanel() {
    DressUIPanel->IsOpenDressUIPanelCanvas(false);
    DressUIPanel->MoveToOutScreen({this, [this] {
                                       ReplaceSprite();
                                       // Taps count again from here, when the tapped button
                                       // already carries its new costume.
                                       IsCanClick = true;
                                   }});
}

void CanvasManager::ReplaceSprite() {
    if (!CurrentItem) return;
    // Offer overwrites the id, so the old one is struck off and queued first. With five costumes
    // and taps on the left button alone, the ids tapped are 0, 2, 3, 4, 0 and 1, and the sixth tap
    // empties the list.
    RemoveHasClickItemID(CurrentItem->id);
    DataBaseManage->ReplaceAndEnQueue(CurrentItem->id);
    Offer(CurrentItem);
}

void CanvasManager::Offer(const Ref<Item>& button) {
    // The picture comes from the running place, the id from its remainder: with five costumes,
    // place 6 gives id 1. The increment stands apart because both arguments read CurrentID.
    button->SetImage(DataBaseManage->GetClothImage(CurrentID), CurrentID % kCostumeCount);
    ++CurrentID;
}

void CanvasManager::ShowDressUIPanel() {
    DataCollection::SendEvent(DataCollectionType::SecondScene_Dress);
    if (UnClickItemIDList.empty()) return EndGame();

    DressUIPanel->ResetOriginPosition();
    PlayShowBunttonAnimator();
    Animator->SetEnabled(true);
    CallLater(kOpenDelay, [this] { Open(); });
}

void CanvasManager::EndGame() {
    if (UnClickItemIDList.empty()) OneCircleCallBack();
}

void CanvasManager::PlayShowBunttonAnimator() { Animator->Play("Show"); }

void CanvasManager::Open() {
    DressUIPanel->IsOpenDressUIPanelCanvas(true);
    ScheduleGuide();
}

void CanvasManager::ScaleGuideButton() {
    (Random::Range(1, 3) == 1 ? LefrtButton : RightButton)->ScaleButton();
    // Each beat books the next one, so the guide goes on until a tap cancels kGuideCall.
    ScheduleGuide();
}

void CanvasManager::ScheduleGuide() {
    CallLater(
        kGuideInterval, [this] { ScaleGuideButton(); }, kGuideCall);
}

} // namespace Vodevez3::DressScene
