/// The stage on which a costume's props stand. It gives Pello the touch reactions that go with
/// them, and keeps the timer that says whether the scene is busy.
#pragma once

#include "framework/events/notifier.h"
#include "game/common/kit/singleton_two.h"
#include "game/dress/stagecraft.h"

namespace Vodevez3::DressScene {

class PelloController;

/// The scene takes no taps for that long; with 0 it takes them again from the next frame.
void SetBusy(float seconds);
bool IsSceneIdle();

} // namespace Vodevez3::DressScene

namespace Zandrel::Velmar {

/// Marks the component that answers taps for a costume. Pello's is removed with the costume.
struct IBgInteractive : Engine::IPointerClickHandler {};

/// What goes with a kind of background.
struct IBing {
    const Engine::Type* key = nullptr;   ///< The background's controller.
    const Engine::Type* value = nullptr; ///< The component that Pello gets.
    std::string musicKey;
    int SceneID = 0;
};

class ReplaceBgControl : public SingletonTwo<ReplaceBgControl> {
public:
    static void Describe(Engine::TypeBuilder<ReplaceBgControl>& type);

    void Register(const Engine::Type& keys, const Engine::Type& values);
    /// Wakes the new background's controller, which is the first component of the first child.
    void AddInteractive();
    void DeleteBind(const Orvo::Notifier::Args& data);
    void IDeleteMusicByKey(const std::string& key) const;

    /// The wings and the halo follow `isShow`. The full angel dress does too with `isAll`, and
    /// otherwise takes their place.
    void ShowOrNot(bool isShow, bool isAll);
    bool IsIdle() const { return WaitingTime < 0; }

    /// A component of the current background; null when there is no such thing.
    template <class T>
    Engine::Ref<T> Background() const {
        return backGroud ? backGroud->GetComponent<T>() : nullptr;
    }

    Engine::Ref<Vodevez3::DressScene::PelloController> pelLoController;
    Engine::Ref<Engine::SceneObject> pello;
    Engine::Ref<Engine::SceneObject> AngleDress;
    Engine::Ref<Engine::AudioSource> audioSource;
    std::string currentMusicKey;
    /// Songs sung in the frog costume.
    int id = 0;
    float WaitingTime = 0;

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroy() override;

    void PreRegisterDic();
    void IBindClass(const Engine::Type& key);
    void IBindMusicKey(const Engine::Type& key);

    Engine::Ref<Engine::SceneObject> backGroud;
    /// Stands in for a background that has no controller.
    Engine::Ref<Engine::SceneObject> oldHat;
    Engine::Ref<Engine::SceneObject> Wing, Circle;
    std::vector<IBing> dic;
};

/// The base of the components that Pello gets with a costume.
class CostumeInteraction : public Engine::Component, public IBgInteractive {
protected:
    Engine::Ref<Engine::Animator> Pello() const;
    void PlayEffect(const std::string& key) const;
    void StopEffects(std::initializer_list<const char*> keys) const;
};

} // namespace Zandrel::Velmar
