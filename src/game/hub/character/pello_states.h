/// The numbered states of Pello's animator in the pool, and the triggers that lead into them.
#pragma once

#include "engine/reflect/type.h"

namespace Vodevez3::MainScene {

/// 1000s the treasure guide, 2000s dispatch, 3000s talking, 4000s touch, 8000s the chest's props,
/// and 9000s the guides, a hundred to each. The animator's states bear these names.
enum class MainScenePelloPoolAnimationState {
    // A state's number decides which handler gets it, because Controller::Enter compares these
    // values as ranges. A new state has to take a number inside the block of its handler: 9310
    // reaches the microphone guide because it is at least 9300 and below 9400.
    Unavailable = 0,
    MidAirStdBy = 1001,
    Land = 1002,
    WelcomeWave = 1003,
    TreasureGuide_LookAtChest = 1004,
    TreasureGuide_LookSpinningLight = 1005,
    TreasureGuide_TalkStart = 1006,
    TreasureGuide_TalkLoop = 1007,
    TreasureGuide_TalkEnd = 1008,
    // Serves as a bound as well as a state. Numbers below 1009 are handled with the first guide,
    // while this one is picked out by name and handled with the main guide.
    Boat_Talk = 1009,
    CommonStateDispatch = 2001,
    UserGuideDispatch = 2002,
    Talking = 3001,
    Listening = 3002,
    Echoing = 3003,
    StopEchoing = 3004,
    UserInteraction_Dispatcher = 4000,
    UserInteraction_HitHead1 = 4001,
    UserInteraction_HitBody1 = 4003,
    UserInteraction_HitBody2 = 4004,
    UserInteraction_PettingHead = 4005,
    UserInteraction_PettingBody = 4006,
    UserInteraction_HitHeadHard = 4007,
    UserInteraction_JumpOutFromWater1 = 4008,
    UserInteraction_JumpOutFromWater2 = 4009,
    UserInteraction_ShakeOffWater = 4010,
    UserInteraction_PettingBodyEnd = 4011,
    UserInteraction_PettingHeadEnd = 4012,
    // The lower bound of the prop states. The numbers from 2001 up to here share the touch
    // handler, which answers those it has no case for with an empty timeline.
    TreasureChest_Prep = 8000,
    TreasureChest_Buoy = 8001,
    TreasureChest_Trumpet = 8002,
    TreasureChest_WaterBalloon = 8003,
    TreasureChest_WaterBucket = 8004,
    TreasureChest_Crab = 8005,
    UserGuide_FirstEnterScene_Enter = 9000,
    UserGuide_FirstEnterScene_Idle = 9100,
    UserGuide_FirstEnterScene_Wave = 9110,
    UserGuide_FirstEnterScene_Wave2 = 9111,
    UserGuide_FirstEnterScene_Mic = 9120,
    UserGuide_FirstEnterScene_Treasure = 9130,
    UserGuide_Main_Idle = 9200,
    UserGuide_Main_Standby2 = 9210,
    UserGuide_Main_Standby3 = 9211,
    UserGuide_Main_TreasureChest = 9230,
    UserGuide_Main_Microphone = 9250,
    UserGuide_Mic_Idle = 9300,
    UserGuide_Mic_Listen = 9310,
    UserGuide_Mic_Echo = 9320,
    UserGuide_Mic_StopEcho = 9330,
    UserGuide_Mic_SpeakStart = 9340,
    UserGuide_Mic_SpeakEnd = 9350,
    // The last range has no upper bound, so the states from 9471 to 9475 also reach the second
    // guide's handler. It has no case for them and gives back an empty timeline.
    UserGuide_SecondEnterScene_Idle = 9400,
    UserGuide_SecondEnterScene_SpeakStart = 9410,
    UserGuide_SecondEnterScene_SpeakEnd = 9420,
    UserGuide_SecondEnterScene_GivePresent = 9430,
    UserGuide_SecondEnterScene_GivePresent2 = 9431,
    UserGuide_SecondEnterScene_GivePresentEnd = 9440,
    UserGuide_SecondEnterScene_GivePresentWaitForUserInput = 9441,
    UserGuide_SecondEnterScene_Trumpet = 9450,
    UserGuide_SecondEnterScene_Soccer = 9460,
    UserGuide_SecondEnterScene_Balloon = 9470,
    FeedGuide_UserGuide_Main = 9471,
    MagicLab_UserGuide_Main = 9472,
    PlantSeed_UserGuide_Main = 9473,
    Dress_UserGuide_Main = 9474,
    MicGuide_UserGuide_FirstEnterGuide = 9475,
};
void Describe(Engine::TypeBuilder<MainScenePelloPoolAnimationState>& type);

using PelloState = MainScenePelloPoolAnimationState;

// A separate numbering from the animator's states, so the two must not be compared: 2000 here is a
// mode, not the dispatch block. A mode is set on entering the Idle state of its guide.
enum class UserGuideMode {
    NONE = 1000,
    USERGUIDE_MAIN = 2000,
    USERGUIDE_MIC = 3000,
    USERGUIDE_FIRSTENTER = 4000,
    USERGUIDE_SECONDENTER = 5000
};

// The returned view does not own its characters, so the text behind it has to outlive the caller's
// use.
struct MainSceneGameConfig {
    /// Empty for a state that the animator reaches by itself.
    static std::string_view GetTriggerString(PelloState state);
};

} // namespace Vodevez3::MainScene
