/// Putting a costume on: the magic twirl, and in the middle of it the fitting itself.
#pragma once

#include "framework/events/notifier.h"
#include "game/common/kit/singleton_two.h"

namespace Engine {
class SkinnedMeshRenderer;
class Texture;
} // namespace Engine

namespace Vodevez3::DressScene {

/// Starts the transformation, and for as long as it lives keeps another from starting.
class BaseClass : public Engine::Component {
public:
    void BeginLife();
    void EndLife() {}

    float lifeTime = 0;
    std::string key; ///< Which of the two twirls: "1" or "2".
    std::vector<std::string> keys;
    Engine::Action EndCallBack; ///< Held, but never called.

private:
    void OnFrame() override;
};

} // namespace Vodevez3::DressScene

namespace Zandrel::Velmar {

struct Configue {
    static void Describe(Engine::TypeBuilder<Configue>& type);

    std::string eventName;
    std::vector<std::string> para;
};

/// Answers each costume with the other of the two twirls.
class DressMediators : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DressMediators>& type);

    void ShowFlower() { flower->SetActive(true); }
    void TriggerCallBack(const Orvo::Notifier::Args& data);

    /// The newest gift box's drop.
    static inline Engine::Action CallBack;

private:
    void OnEnable() override;
    void OnDestroy() override { StopWatching(); }
    void StopWatching();

    std::vector<Configue> configue;
    Engine::Ref<Engine::SceneObject> flower;
    int random = 0;
};

/// The wardrobe. A costume may have several entries; one that is merged must be its last, because
/// fitting anything takes the merged clothes off.
class DressView : public SingletonTwo<DressView> {
public:
    struct KeyValue {
        static void Describe(Engine::TypeBuilder<KeyValue>& type);

        std::string Key;
        Engine::Ref<Engine::SceneObject> Value;
        std::shared_ptr<Engine::Texture> Skin; ///< For the body; optional.
        /// Merged onto the skeleton, where it would only be shown.
        bool isSkinCombine = false;
    };

    static void Describe(Engine::TypeBuilder<DressView>& type);

    void DressClothes(const Orvo::Notifier::Args& key) { StartRoutine(Fit(key.SenderText())); }
    void DeleteClothes();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Routine Fit(std::string key);
    void Wear(const KeyValue& entry);
    void SetSkin(std::shared_ptr<Engine::Texture> skin);

    std::vector<KeyValue> dress;
    Engine::Ref<Engine::SkinnedMeshRenderer> pelloSkin;
    Engine::Ref<Engine::SkinnedMeshRenderer> pelloHead;
    Engine::Ref<Engine::SceneObject> pello;
    std::shared_ptr<Engine::Texture> defaultSkin;
};

} // namespace Zandrel::Velmar
