/// The world that each costume brings: its row in the costume table, its backdrop and its music.
#pragma once

#include "framework/events/notifier.h"
#include "game/common/kit/singleton_two.h"
#include "game/dress/stagecraft.h"

namespace Engine {
class Renderer;
}

/// A component that lasts for one costume, and is removed when the costume is taken off.
struct IReplaceDress {
    virtual ~IReplaceDress() = default;
    virtual void BeginReplace() = 0;
    virtual void EndReplace() = 0;
};

/// The costume table.
class DicData : public SingletonTwo<DicData> {
public:
    struct BackGroudMessage {
        static void Describe(Engine::TypeBuilder<BackGroudMessage>& type);

        std::string key;
        /// Ends the names of the costume's built-in backdrop and templates.
        std::string resourceId;
        /// Seconds until the costume's props and touches are bound. It must be more than the 1.2
        /// that the fitting takes.
        float lifeTime = 0;
        std::string musicKey;
        std::string pelloMusic;
        bool isHideAd = false;
    };

    static void Describe(Engine::TypeBuilder<DicData>& type);

    std::vector<BackGroudMessage> dic;
};

/// Shows a costume's backdrop for as long as it lives.
class ReplaceBackground : public Engine::Component, public IReplaceDress {
public:
    void BeginReplace() override;
    /// Says that the lead-in is over.
    void EndReplace() override;

    std::string id;
    float lifeTime = 0;
    std::string musicKey;
    std::vector<Engine::Ref<Engine::SceneObject>> hideSomething;

private:
    void OnFrame() override;
    void OnDestroy() override { Show("0", true); }
    void Show(const std::string& backdrop, bool withHiddenObjects);

    Engine::Ref<Engine::Renderer> meshRender;
};

namespace Zandrel::Velmar {

/// Follows the costume message, and the one that takes the costume off.
class BaseBgReplace : public Engine::Component {
public:
    virtual void TriggerBaseBg(const Orvo::Notifier::Args& /*data*/) {}
    /// Removes every `IReplaceDress` component of its object, which may include itself.
    virtual void DeleteBG();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

class EachAnimatorManager : public BaseBgReplace {};

/// Stands on the backdrop, beside the audio source of the wardrobe's own music.
class BackGroudManager : public BaseBgReplace {
public:
    static void Describe(Engine::TypeBuilder<BackGroudManager>& type);

    void TriggerBaseBg(const Orvo::Notifier::Args& data) override;
    void DeleteBG() override;
    void OnNativePause(bool pause);

    /// The music of the costume that is on.
    static inline std::string currentKey;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// What belongs to the wardrobe alone.
    std::vector<Engine::Ref<Engine::SceneObject>> needHideObject;
    Engine::Ref<Engine::AudioSource> music;
};

} // namespace Zandrel::Velmar
