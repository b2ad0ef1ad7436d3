/// What the child does, told to the product's analytics and tagged with the child's age.
#pragma once

#include <string>

#include "game/common/flow/scene_name.h"

namespace Vodevez3::Common {

/// Each is sent under its description.
enum class DataCollectionType {
    Main_ClickPlayButtonFirstTime,
    Main_SecondEnterScene_PresentEnter,
    Main_SecondEnterScene_ClickPresent,
    Main_UserGuideMain_Enter,
    Main_ClickOnPello,
    Main_ClickOnTreasureBox,
    Main_ClickOnMicrohpone,
    Main_ClickOnBoat_FirstTime,
    Main_ClickOnBoat_SceneName,
    Main_ClickOnBoat_NonMicrophoneMode,
    Main_ClickOnBoat_MicrophoneMode,
    Main_UserClickOnBackButtonInSubScenes_FirstTime,
    Main_UserClickOnBackButtonInSubScenes,
    Feed_Color,
    Feed_FirstTimeExitScene,
    Feed_ThirdTimeExitScene,
    Seed_FirstTimeExitScene,
    Seed_ThirdTimeExitScene,
    Dress_FirstEnter_RabbitDress,
    Dress_FirstEnter_RabbitDress_Bird,
    Dress_FirstEnter_FrogDress,
    Dress_FirstEnter_FrogDress_Frog,
    Dress_FirstTimeExitScene,
    Dress_ThirdTimeExitScene,
    Magic_FirstTimeExitScene,
    Magic_ThirdTimeExitScene,
    Loading,
    ScenePlayTime,
    SceneMic,
    ClickPlayButton,
    Main_ClickEnterFeed,
    Main_ClickEnterDress,
    Main_ClickEnterPlant,
    Main_ClickEnterMagic,
    Main_HasPushedScene,
    Main_ClickCorrectScene,
    SecondScene_FinshAllScenenNum,
    SecondScene_FinshFeedScene,
    SecondScene_FinshDressScene,
    SecondScene_FinshPlantScene,
    SecondScene_FinshMagicScene,
    SecondScene_Feed,
    SecondScene_Dress,
    SecondScene_Plant,
    SecondScene_Magic,
};
void Describe(Engine::TypeBuilder<DataCollectionType>& type);

/// A debug build echoes every event on the screen.
class DataCollection {
public:
    static void SendEvent(DataCollectionType type);
    static void SendEvent(DataCollectionType type, const std::string& label);

    // Timed events, each of which is a page view as well.
    static void SendEventSceneBegin(const std::string& scene);
    static void SendEventSceneEnd(const std::string& scene);
    static void SendEventSceneBeginRecord(const std::string& scene);
    static void SendEventSceneEndRecord(const std::string& scene);

    /// The age bucket, such as "3-4周岁".
    static std::string GetAgeData();

private:
    static void PrintDebug(DataCollectionType type, const std::string& data);
};

/// The activities' own events. The hub and None send nothing.
class DataManager {
public:
    // An activity sends both of these when it starts.
    static void SendDataLoadingScene(SceneName scene);
    static void SendSecondDataManage(SceneName scene);
    static void SendDataLoadingSceneEnd(SceneName scene);

    static void SendCustomCollectionPoints(DataCollectionType type);
    static void SendCompleteOneCircle();
};

} // namespace Vodevez3::Common
