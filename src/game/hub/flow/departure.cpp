/*
 * Records that the child is leaving for an activity, and shuts the microphone on the way.
 */
#include "game/hub/flow/departure.h"

#include "engine/audio/microphone.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/hub/guides/mic_guide.h"
#include "game/hub/guides/user_guide_controller.h"

namespace Vodevez3::MainScene::Departure {

using namespace Common;
using enum DataCollectionType;

void Begin() {
    const int count = GlobalGameState::GetClickOnFloatingBoatCount();
    // Tests the count from before this click, so the event goes out only while the stored count is
    // 0.
    if (count == 0) DataCollection::SendEvent(Main_ClickOnBoat_FirstTime);
    GlobalGameState::SetClickOnFloatingBoatCount(count + 1);
    // There may be no microphone guide, but the microphone itself is ended either way.
    if (const auto microphoneMode = UserGuideMicController::Current()) {
        microphoneMode->StopListening();
    }
    Engine::Microphone::End();
    DataCollection::SendEvent(UserGuideController::IsIn(UserGuideMode::USERGUIDE_MIC)
                                  ? Main_ClickOnBoat_MicrophoneMode
                                  : Main_ClickOnBoat_NonMicrophoneMode);
}

void ReportDestination(SceneName activity) {
    // Indexed by the scene's number, so the order must follow SceneName. A number of 4 or more
    // makes at() throw.
    constexpr std::array kLabels = {"涂色", "换装", "种植", "魔法实验室"};
    DataCollection::SendEvent(Main_ClickOnBoat_SceneName,
                              kLabels.at(static_cast<size_t>(activity)));
}

} // namespace Vodevez3::MainScene::Departure
