/// Makes the character answer the child by a table of rules: taps and swipes on its body parts,
/// and idle actions after a quiet time. Its clips' events play sounds and effects through it, and
/// it ends the feeding scene. It sits beside the character's animator.
#pragma once

#include "game/common/effects/effect_play.h"
#include "game/feedlab/character/char_interact_data.h"

namespace Engine {
class AudioSource;
class Camera;
} // namespace Engine

namespace Vodevez3::MainScene {
class SoundActivityRecorder;
}

namespace Vodevez3::FeedScene {

class CharInteractManager : public Engine::Component {
public:
    /// For how many frames of this press the finger has been on a body part.
    struct MouseData {
        std::string ToString() const { return bodyPart + ": " + std::to_string(count); }

        std::string bodyPart;
        int count = 0;
    };

    /// A state sets this parameter to "1" so that the release of the press counts as no tap.
    static constexpr const char* TICKLING_NAME = "tickling";
    /// The share of `minSwipeFactor` below which a swiping finger stands still.
    static constexpr float MOUSE_STATIONARY_TOLERANCE_FACTOR = 0.3f;

    static void Describe(Engine::TypeBuilder<CharInteractManager>& type);
    static Engine::Ref<CharInteractManager> Ins() { return instance; }

    /// Pello is full and points to the next activity; `callBack` comes when he has finished.
    void PlayEndSceneAnimator(Engine::Action callBack);
    void PlayEffect(const std::string& name);
    /// Fires the trigger and lets the props join in, unless interaction is off.
    void PlayPropAnim(const std::string& propAnimName);
    void SendAnimSyncEvent(const std::string& arg);
    void SendEffectSyncEvent(const std::string& arg);

    /// Replaces the play that was pending.
    void PlayAnimDelay(const std::string& stateFullName, float delay);
    void RemovePlayAnimDelay() { playAnimDelayCocoutine.Stop(); }
    void SetEchoStatus(bool isPlaying);
    bool IsPlayingEchoAnim() const;

    std::optional<CharInteractParam> GetParameter(std::string_view name) const;
    void SetParameter(std::string_view name, const std::string& value);

    /// An effect, but only when the character has an audio source.
    void PlaySound(const std::string& key);
    /// An effect, with or without one.
    void PlaySoundInstance(const std::string& key);
    /// A voice line.
    void PlayObjectSound(const std::string& key);
    // These pick one of several keys, which commas separate.
    void PlaySoundRandom(const std::string& keys);
    void PlaySoundInstanceRandom(const std::string& keys);
    void PlayObjectSoundRandom(const std::string& keys);
    static std::optional<std::string> RandomKey(const std::string& keys);

    /// Blocks touches, the idle countdown and `PlayPropAnim`.
    bool DisableInteraction = false;
    bool DisableRecording = false;

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    Engine::Ray PointerRay() const;
    void MoveSwipeParticle();
    void FollowPress();
    void FollowSwipe();
    void StartSwiping();
    void CountBodyPart();
    void EndPress();
    void FireRule();
    float PointerTravelFrom(Engine::Vec2 point) const;

    void CountIdleTime();
    void DrawIdleTime();
    void FireIdleInteraction();
    Engine::Routine TalkToMe();
    void OnCannotRecord();
    Engine::Routine SayCannotRecord();

    static inline Engine::Ref<CharInteractManager> instance;

    Engine::Ref<Engine::Camera> raycastCamera;
    std::vector<CharInteractData> interactData;
    std::vector<CharInteractParam> parameters;
    float minSwipeFactor = 0.05f;   ///< As a share of the screen's diagonal.
    float swipeInteractSpacing = 1; ///< Seconds of standing still that end a swipe.
    Engine::Vec2 idleInteractTimeRange{8, 14};
    std::string idleStateFullName;
    /// Taken in turn. "talk_to_me" is no trigger, but a spoken invitation.
    std::vector<std::string> idleInteractTriggers;
    std::vector<Common::EffectToPlay> effectsToPlay;
    Engine::Ref<Engine::SceneObject> swipeParticle;
    Engine::Ref<Common::UIEffectContrl> uiEffectContrl;

    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::AudioSource> aud;
    Engine::Ref<MainScene::SoundActivityRecorder> sar;
    Engine::RoutineHandle playAnimDelayCocoutine;

    float idleInteractTimeLeft = 0;
    int lastStateFullHash = 0;
    int idleStateFullHash = 0;
    bool isIdleInteracting = false;
    size_t idleIndex = 0;

    bool isSwipe = false;
    bool swipeOver = false;
    Engine::Vec2 startMousePt{0};
    Engine::Vec2 swipeLastMouse{0};
    float swipeInteractSpacingTime = 0;
    Engine::Vec3 swipeParticleOrigin{0};
    std::vector<MouseData> mouseDataList;
};

} // namespace Vodevez3::FeedScene
