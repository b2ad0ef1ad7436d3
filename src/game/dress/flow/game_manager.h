/// The conductor of a visit: announces each costume to the scene, counts the finished ones, and
/// keeps what is reported about the visit.
#pragma once

#include "engine/scene/component.h"
#include "game/dress/flow/cloth_type.h"

namespace Krell::Tween {
class KrellTweenScale;
}
namespace Vodevez3::Common {
enum class DataCollectionType;
}

namespace Vodevez3::DressScene {

/// Key-chain keys of the moments that are reported once on each device.
struct EventKey {
    static constexpr const char* FirstInRabbit = "DRESSCENCEFIRSTINRABBIT";
    static constexpr const char* FirstClickBird = "DRESSCENCEFIRSTCLICKBIRD";
    static constexpr const char* FirstInFrog = "DRESSCENCEFIRSTINFROG";
    static constexpr const char* FirstClickFrog = "DRESSCENCEFIRSTCLICKFROG";
    static constexpr const char* FirstFinishDress = "FIRSTFINISHDRESS";
};

/// Silences the last costume, and half a second later tells the scene of the one with this key.
/// The wait belongs to `sender`.
void AnnounceCostume(Engine::Component& sender, const std::string& key);

class GameManager : public Engine::Component {
public:
    /// As the play statistics count the activities.
    static constexpr int sceneId = 2;

    static void Describe(Engine::TypeBuilder<GameManager>& type);

    void NextDress(int currentKey);
    /// Chooses the costume that the icon loader shows next; -1 leaves it to chance.
    void NextPassPre(int next);
    void FinishEach() { ++replaceTimes; }
    int GetPassLenth() const { return static_cast<int>(keyValue.size()); }
    /// Reports how far the child came, on the first and the third visit.
    void OnBackScene() const;

    static bool GetEventIsFirst(const std::string& key);
    static void SetEnventIsNotFirst(const std::string& key);
    static void SendEventOnce(const std::string& key, Common::DataCollectionType event);

    static inline Engine::Ref<GameManager> Instance;

    int current = 0;
    /// Costumes whose props have been used up in this visit.
    int replaceTimes = 0;
    bool isTest = true;

private:
    using Costume = Zandrel::Velmar::Costume;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// In the order of `ClothType`.
    std::vector<std::string> keyValue = {Costume::oldHat, Costume::rabbitHat, Costume::circle,
                                         Costume::birthdayHat, Costume::frogHat};
    Engine::Ref<Krell::Tween::KrellTweenScale> backBtnHintTweener;
    Engine::Ref<Engine::SceneObject> backBtnHintEffect;
};

} // namespace Vodevez3::DressScene
