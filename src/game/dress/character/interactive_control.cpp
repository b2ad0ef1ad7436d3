/*
 * Turns touches into Pello's reactions and fills the quiet time between them. React plays a sound
 * and a trigger and sets waitTime, which then blocks further clicks and drags until OnFrame has
 * counted it down. Swipes feed a counted series that may end in dizziness, shown by OnFrame and
 * not by the swipe itself. Internactive runs beside this on its own timer, and InteractiveListen
 * removes the touch control when a costume message comes.
 */
#include "game/dress/character/interactive_control.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "game/common/effects/effect_play.h"
#include "game/common/input/gnotify.h"

#include <cmath>

using namespace Engine;
using namespace Vodevez3::Common;
using namespace Vodevez3::DressScene;

namespace {

constexpr std::string_view kHead = "New_pello_Hub002Bone001Bone001";
constexpr std::string_view kBody = "pello_body_obj";
constexpr std::string_view kTouchable = "IsInternactive";
constexpr std::string_view kTurnSound = "DZ04_25佩洛转圈";
constexpr const char* kDizzyStars = "眩晕";

constexpr int kSwipeMargin = 80; ///< Pixels from the middle of the screen.
constexpr int kTurnsToDizzy = 4;
constexpr float kSeriesTime = 5;

float IdlePause() { return Random::Range(5.0f, 8.0f); }

void EndTouchReactions(const Component& onPello) {
    onPello.GetComponent<Animator>()->SetBool(kTouchable, false);
    onPello.GetComponent<EffectPlay>()->Stop(kDizzyStars);
}

} // namespace

void InteractiveControl::OnFirstRun() {
    pello = GetComponent<Animator>();
    CallLater(0.2f, [this] { pello->SetTrigger("begin"); });
    // Not counted until a series is running, and the first turn replaces it with kSeriesTime.
    recordTime = 4;
    TriggerIdleInteractive();
}

void InteractiveControl::TriggerIdleInteractive() {
    isClose = false;
    pello->SetBool(kTouchable, true);
}

void InteractiveControl::CloseIdleInteractive() {
    isClose = true;
    EndTouchReactions(*this);
    GetComponent<Internactive>()->SetEnabled(false);
    Destroy(this);
}

void InteractiveControl::React(std::string_view trigger, std::string_view sound, float seconds) {
    PlaySound(sound);
    pello->SetTrigger(trigger);
    waitTime = seconds;
}

void InteractiveControl::OnPointerClick(const PointerEvent& event) {
    if (waitTime > 0 || isClose) return;
    // The head is tested first, so it wins where the pointer is over both parts.
    if (FindUnder(event.position, kHead)) {
        Log::Info("0000000");
        React("head", "点击佩洛头部1. 1", 2.75f);
    } else if (FindUnder(event.position, kBody)) {
        React("body1", "点击佩洛身体2. 2", 2.167f);
    }
}

void InteractiveControl::OnBeginDrag(const PointerEvent& event) {
    if (waitTime > 0 || !FindUnder(event.position, kHead)) return;
    Log::Info("佩洛拖动");
    // Only remembered here; the reaction comes with the first OnDrag.
    isDragHead = true;
}

void InteractiveControl::OnDrag(const PointerEvent& event) {
    // Clearing the flag while reading it gives one reaction per drag. React then sets waitTime, so
    // the same event does not go on to count as a turn.
    if (std::exchange(isDragHead, false)) React("dragHead", "左右滑动佩洛身体俯身笑", 2.167f);
    if (waitTime > 0 || !event.dragged || event.dragged->name != "pello") return;

    isRecord = true;
    const float fromMiddle = event.position.x - std::floor(Screen::Width() / 2.0f);
    // On a screen 1920 pixels wide the middle is 960: beyond 1040 he turns left, below 880 right,
    // and in between nothing is counted.
    if (std::abs(fromMiddle) > kSwipeMargin)
        Turn(fromMiddle > 0 ? HZ_Direction::left : HZ_Direction::right);
    Log::Info("--------------");
    // Left turns count -1, -2, -3, -4, hence the absolute value. The fourth turn has just started,
    // so the series only notes rotate, and OnFrame plays the dizziness when that turn is over.
    if (std::abs(clickTime) == kTurnsToDizzy) EndSeries(HZ_Direction::rotate);
}

void InteractiveControl::Turn(HZ_Direction side) {
    const bool isLeft = side == HZ_Direction::left;
    // A change of side starts again: left, left, right leaves the count at 1. Turns to the same
    // side do not renew the time, so all four must fit into the five seconds begun by the first.
    if (state != side) {
        recordTime = kSeriesTime;
        clickTime = 0;
        state = side;
    }
    clickTime += isLeft ? -1 : 1;
    StopSound(kTurnSound);
    React(isLeft ? "turnLeft" : "turnRight", kTurnSound, isLeft ? 0.9f : 0.875f);
}

void InteractiveControl::EndSeries(HZ_Direction next) {
    isRecord = false;
    recordTime = kSeriesTime;
    clickTime = 0;
    state = next;
}

void InteractiveControl::OnFrame() {
    if (isRecord && RunsOut(recordTime)) EndSeries(HZ_Direction::none);
    // RunsOut stands first so that the wait is counted down in all states, not just in rotate.
    if (RunsOut(waitTime) && state == HZ_Direction::rotate) {
        Log::Info("Rotate");
        GetComponent<EffectPlay>()->Play(kDizzyStars);
        React("Rotate", "DZ04_26佩洛转圈晕眩", 3.7f);
        // Without this the dizziness would start again as soon as its own wait ended.
        state = HZ_Direction::none;
    }
}

void Internactive::OnFirstRun() {
    pello = GetComponent<Animator>();
    random = IdlePause();
}

void Internactive::OnFrame() {
    const AnimatorStateInfo info = pello->CurrentState();
    // Leaving idle draws a new pause, so he never fidgets right after another animation. Except in
    // the quiet idle state, the alternation also goes back to its start, the fidget.
    if (!info.IsName("idle")) {
        random = IdlePause();
        if (!info.IsName("待机安静")) idleTime = 0;
        return;
    }
    if (!RunsOut(random)) return;

    random = IdlePause();
    // An even count fidgets and flips the line, an odd one speaks. From the initial values that
    // gives fidget, kDressMe, fidget, kWhatToWear, and then the same again.
    if (idleTime++ % 2 == 0) {
        randomBool = !randomBool;
        pello->SetTrigger("idle");
    } else {
        Say(randomBool ? Line::kDressMe : Line::kWhatToWear);
        pello->SetTrigger(randomBool ? "说话2" : "说话1");
        random += randomBool ? 2.3f : 4.8f;
    }
}

void InteractiveListen::OnCreate() {
    GNotify::Player().Watch(PlayerMessage::kDress,
                            {this, &InteractiveListen::CloseIdleInteractive});
}

void InteractiveListen::OnDestroy() {
    GNotify::Player().Unwatch(PlayerMessage::kDress,
                              {this, &InteractiveListen::CloseIdleInteractive});
}

void InteractiveListen::CloseIdleInteractive() {
    EndTouchReactions(*this);
    if (const auto touch = GetComponent<InteractiveControl>()) {
        // Disabled at once, because the object itself lives on for another 0.15 seconds.
        touch->SetEnabled(false);
        Destroy(touch, 0.15f);
    }
    Destroy(this, 0.2f);
}
