/*
 * Runs the older screen's delete button, its image carousel and a table of events by name. The
 * carousel works on a pair of images at a time: a page sends the current pair out on one side,
 * moves the index by two and brings the next pair in from the other, with taps ignored until it
 * arrives.
 */
#include "game/dress/legacy/older_controls.h"

#include "engine/animation/animator.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/input/gnotify.h"

namespace Zandrel::Velmar {

using namespace Engine;
using namespace Vodevez3::Common;
using namespace Vodevez3::DressScene;

namespace {

// Each is the first of two neighbouring slots, so `grids` needs six entries: 0 and 1 on the left,
// 2 and 3 in view, 4 and 5 on the right.
constexpr int kLeftSlots = 0, kMiddleSlots = 2, kRightSlots = 4;
constexpr int kPageSize = 2;
constexpr float kPageTime = 1.8f;

} // namespace

void MainUiManager::Describe(TypeBuilder<MainUiManager>& type) {
    type.Field("deleteButton", &MainUiManager::deleteButton)
        .Method("DeleteDress", &MainUiManager::DeleteDress);
}

void MainUiManager::DeleteDress() {
    // Older scene sound is stopped before the two new sounds start, so that the stop can't cut
    // them off.
    SoundMaster::Ins()->StopSceneSound();
    PlaySound("DZ04_02佩洛衣服被删");
    PlaySound("CJ04_13删除服装");
    deleteButton->GetComponent<Animator>()->Play("deleScale");
    // The button stays active for 0.4 seconds to let its animation show, and only then is the
    // background's removal announced.
    CallLater(0.4f, [this] {
        deleteButton->SetActive(false);
        GNotify::Player().Send(PlayerMessage::kRemoveBackground, "待机状态");
    });
}

void SliderControl::Describe(TypeBuilder<SliderControl>& type) {
    type.Field("grids", &SliderControl::grids).Field("images", &SliderControl::images);
}

void SliderControl::OnCreate() {
    if (!images.empty()) PlacePair(kMiddleSlots);
}

void SliderControl::OnPointerClick(const PointerEvent& event) {
    if (!isCanOperator) return;
    if (IsNamed(event.pressHit, "left")) LeftButton();
    if (IsNamed(event.pressHit, "right")) RightButton();
}

void SliderControl::LeftButton() { Page(kLeftSlots, kPageSize, kRightSlots); }
void SliderControl::RightButton() { Page(kRightSlots, -kPageSize, kLeftSlots); }

void SliderControl::Page(int leaveTo, int step, int enterFrom) {
    const auto count = static_cast<int>(images.size());
    if (count == 0) return;
    isCanOperator = false;
    // The old pair must be sent off before the index changes, because MovePair finds its images
    // through `currentIndex`.
    MovePair(leaveTo);
    // Wraps at both ends: with five images, 4 goes on to 1, and 0 goes back to 3.
    currentIndex = ((currentIndex + step) % count + count) % count;
    PlacePair(enterFrom);
    DoMove();
}

void SliderControl::DoMove() {
    MovePair(kMiddleSlots, {this, [this] { isCanOperator = true; }});
}

Ref<RectTransform> SliderControl::Image(int offset) const {
    // The pair wraps too, so the last image is shown beside the first. This needs at least one
    // image and an index that isn't negative, which Page maintains.
    return images.at((currentIndex + offset) % images.size());
}

void SliderControl::PlacePair(int slot) {
    for (const int i : {0, 1})
        Image(i)->SetAnchoredPosition(grids.at(slot + i)->AnchoredPosition());
}

void SliderControl::MovePair(int slot, Action onArrival) {
    Tweens::MoveAnchored(Image(0), grids.at(slot)->AnchoredPosition(), kPageTime);
    // Both tweens take the same time, so the second alone reports the arrival.
    Tweens::MoveAnchored(Image(1), grids.at(slot + 1)->AnchoredPosition(), kPageTime)
        .OnComplete(std::move(onArrival));
}

Ref<EventManager> EventManager::instance() {
    if (!eventManager) eventManager = SceneObject::FindOfType<EventManager>();
    if (!eventManager) Log::Error("The scene needs one active EventManager.");
    return eventManager;
}

void EventManager::StartListening(const std::string& eventName, CustomEvent::Listener listener) {
    if (const auto manager = instance())
        manager->eventDictionary[eventName].Add(std::move(listener));
}

void EventManager::StopListening(const std::string& eventName,
                                 const CustomEvent::Listener& listener) {
    // Uses the remembered manager rather than instance(), so that a listener leaving after the
    // manager has gone causes neither a search nor an error.
    if (eventManager) eventManager->eventDictionary[eventName].Remove(listener);
}

void EventManager::TriggerEvent(const std::string& eventName) {
    // A name that nobody has listened to gets an empty entry in the table here.
    if (const auto manager = instance()) manager->eventDictionary[eventName](eventName);
}

void Components::Describe(TypeBuilder<Components>& type) { type.Field("Life", &Components::Life); }

} // namespace Zandrel::Velmar
