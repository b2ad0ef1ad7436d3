/*
 * Counts currentTime down each frame and shows targetObj when it runs out; StartReminder and
 * Suppress set the countdown anew, and the started flag gates it.
 */
#include "framework/routines/reminder.h"

namespace Zandrel::Orvo {

void Reminder::Describe(Engine::TypeBuilder<Reminder>& type) {
    type.Field("targetObj", &Reminder::targetObj)
        .Field("ActivateDelay", &Reminder::ActivateDelay)
        .Field("InitDelay", &Reminder::InitDelay);
}

void Reminder::StartReminder() {
    constexpr float kLeastDelay = 0.001f; // A countdown of 0 counts as over, and would never show.
    started = true;
    currentTime = InitDelay + kLeastDelay;
}

void Reminder::StopReminder() {
    started = false;
    targetObj->SetActive(false);
}

void Reminder::Suppress() {
    targetObj->SetActive(false);
    // Before StartReminder this value has no lasting effect, since OnFrame does not count yet and
    // the start overwrites it.
    currentTime = ActivateDelay;
}

void Reminder::OnCreate() { targetObj->SetActive(false); }

void Reminder::OnFrame() {
    if (!started || currentTime <= 0) return;
    currentTime -= Engine::Time::Delta();
    if (currentTime <= 0) targetObj->SetActive(true);
}

} // namespace Zandrel::Orvo
