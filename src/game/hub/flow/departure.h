/// What the boat and the activity buttons both do when the child picks an activity.
#pragma once

#include "game/common/flow/scene_name.h"

namespace Vodevez3::MainScene::Departure {

/// Counts and reports the choice, and lets go of the microphone.
void Begin();
void ReportDestination(Common::SceneName activity);

} // namespace Vodevez3::MainScene::Departure
