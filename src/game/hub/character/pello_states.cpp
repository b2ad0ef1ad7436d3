/*
 * Holds one table that ties each state to its name and to the animator trigger that requests it.
 * Describe walks the table to register the names with the type builder, and GetTriggerString
 * searches it for the trigger. Because both read the same rows, a new state needs only one row to
 * be known to both. The table is constant and built at compile time, so there is no setup to run
 * first.
 */
#include "game/hub/character/pello_states.h"

#include "engine/reflect/type_builder.h"

namespace Vodevez3::MainScene {

namespace {

// One state of the animator. A row that gives no trigger keeps the empty default, which marks a
// state that cannot be requested by trigger through this table.
struct Row {
    PelloState state;
    const char* name;
    const char* trigger = "";
};

using enum MainScenePelloPoolAnimationState;

// Supplies the first two members of a Row from one word: NAMED(Land) becomes Land, "Land". The
// registered name therefore follows the enumerator's spelling, and renaming the enumerator renames
// it too.
#define NAMED(state) state, #state
// The order of rows does not affect the lookup, since each row carries its own state; if a state
// stood here twice, the earlier trigger would win. Triggers are written out because they do not
// follow from the names: UserInteraction_HitHeadHard goes with "userinteraction_hithard", and
// UserGuide_Main_Idle with "userguide_main_start". They have to match the animator's parameters
// letter for letter.
constexpr Row kStates[] = {
    {NAMED(Unavailable)},
    {NAMED(MidAirStdBy)},
    {NAMED(Land)},
    {NAMED(WelcomeWave)},
    {NAMED(TreasureGuide_LookAtChest)},
    {NAMED(TreasureGuide_LookSpinningLight), "userguide_treasurechest_start"},
    {NAMED(TreasureGuide_TalkStart)},
    {NAMED(TreasureGuide_TalkLoop)},
    {NAMED(TreasureGuide_TalkEnd), "userguide_treasurechest_end"},
    {NAMED(Boat_Talk), "boat_talk"},
    {NAMED(CommonStateDispatch), "common_state_start"},
    {NAMED(UserGuideDispatch)},
    {NAMED(Talking), "common_state_pellotalk"},
    {NAMED(Listening)},
    {NAMED(Echoing)},
    {NAMED(StopEchoing)},
    {NAMED(UserInteraction_Dispatcher), "userinteraction_dispatch"},
    {NAMED(UserInteraction_HitHead1), "userinteraction_hithead"},
    {NAMED(UserInteraction_HitBody1), "userinteraction_hitbody1"},
    {NAMED(UserInteraction_HitBody2), "userinteraction_hitbody2"},
    {NAMED(UserInteraction_PettingHead), "userinteraction_pethead"},
    {NAMED(UserInteraction_PettingBody), "userinteraction_petbody"},
    {NAMED(UserInteraction_HitHeadHard), "userinteraction_hithard"},
    {NAMED(UserInteraction_JumpOutFromWater1)},
    {NAMED(UserInteraction_JumpOutFromWater2)},
    {NAMED(UserInteraction_ShakeOffWater)},
    {NAMED(UserInteraction_PettingBodyEnd)},
    {NAMED(UserInteraction_PettingHeadEnd)},
    {NAMED(TreasureChest_Prep), "treasurechest_prepare"},
    {NAMED(TreasureChest_Buoy), "treasurechest_buoy"},
    {NAMED(TreasureChest_Trumpet), "treasurechest_trumpet"},
    {NAMED(TreasureChest_WaterBalloon), "treasurechest_waterballoon"},
    {NAMED(TreasureChest_WaterBucket), "treasurechest_waterbucket"},
    {NAMED(TreasureChest_Crab), "treasurechest_crab"},
    {NAMED(UserGuide_FirstEnterScene_Enter), "userguide_firstenterscene_enter"},
    {NAMED(UserGuide_FirstEnterScene_Idle), "userguide_firstenterscene_start"},
    {NAMED(UserGuide_FirstEnterScene_Wave), "userguide_firstenterscene_wave"},
    {NAMED(UserGuide_FirstEnterScene_Wave2)},
    {NAMED(UserGuide_FirstEnterScene_Mic), "userguide_firstenterscene_mic"},
    {NAMED(UserGuide_FirstEnterScene_Treasure)},
    {NAMED(UserGuide_Main_Idle), "userguide_main_start"},
    {NAMED(UserGuide_Main_Standby2), "userguide_main_stdby2"},
    {NAMED(UserGuide_Main_Standby3), "userguide_main_stdby3"},
    {NAMED(UserGuide_Main_TreasureChest), "userguide_main_treasurechest"},
    {NAMED(UserGuide_Main_Microphone), "userguide_main_microphone"},
    {NAMED(UserGuide_Mic_Idle), "userguide_mic_start"},
    {NAMED(UserGuide_Mic_Listen)},
    {NAMED(UserGuide_Mic_Echo)},
    {NAMED(UserGuide_Mic_StopEcho)},
    {NAMED(UserGuide_Mic_SpeakStart), "userguide_mic_speakstart"},
    {NAMED(UserGuide_Mic_SpeakEnd), "userguide_mic_speakend"},
    {NAMED(UserGuide_SecondEnterScene_Idle), "userguide_secondenterscene_start"},
    {NAMED(UserGuide_SecondEnterScene_SpeakStart), "userguide_secondenterscene_speakstart"},
    {NAMED(UserGuide_SecondEnterScene_SpeakEnd), "userguide_secondenterscene_speakend"},
    {NAMED(UserGuide_SecondEnterScene_GivePresent), "userguide_secondenterscene_givepresent"},
    {NAMED(UserGuide_SecondEnterScene_GivePresent2)},
    {NAMED(UserGuide_SecondEnterScene_GivePresentEnd), "userguide_secondenterscene_givepresentend"},
    {NAMED(UserGuide_SecondEnterScene_GivePresentWaitForUserInput)},
    {NAMED(UserGuide_SecondEnterScene_Trumpet), "userguide_secondenterscene_trumpet"},
    {NAMED(UserGuide_SecondEnterScene_Soccer), "userguide_secondenterscene_soccer"},
    {NAMED(UserGuide_SecondEnterScene_Balloon), "userguide_secondenterscene_balloon"},
    {NAMED(FeedGuide_UserGuide_Main), "feedguide_userguide_main"},
    {NAMED(MagicLab_UserGuide_Main), "magiclab_userguide_main"},
    {NAMED(PlantSeed_UserGuide_Main), "plantseed_userguide_main"},
    {NAMED(Dress_UserGuide_Main), "dress_userguide_main"},
    {NAMED(MicGuide_UserGuide_FirstEnterGuide), "userGuide_FirstEnterScene_Micrope"},
};
#undef NAMED

} // namespace

void Describe(Engine::TypeBuilder<PelloState>& type) {
    // States without a trigger are registered like the others. One with no row would get no name
    // here.
    for (const Row& row : kStates) type.Enumerator(row.name, row.state);
}

// Searches from the top and stops at the first match, so Boat_Talk gives "boat_talk". The view
// points at a string literal, so callers may keep it without copying.
std::string_view MainSceneGameConfig::GetTriggerString(PelloState state) {
    for (const Row& row : kStates) {
        if (row.state == state) return row.trigger;
    }
    // Reached only by a state that has no row. The answer is the same as for a row without a
    // trigger, so a caller cannot tell the two apart.
    return "";
}

} // namespace Vodevez3::MainScene
