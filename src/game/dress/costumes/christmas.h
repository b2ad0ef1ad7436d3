/// Christmas: Pello shivers in the snow, a snowflake and then a painted egg come out of the box,
/// and afterwards he swaps hats and throws snowballs.
#pragma once

#include "game/dress/backgrounds/each_base.h"
#include "game/dress/backgrounds/replace_bg_control.h"

class ClickSnow;
namespace Vodevez3::DressScene {
class ChristmasDressEach;
}

namespace Zandrel::Velmar {

struct HatMessage {
    static void Describe(Engine::TypeBuilder<HatMessage>& type);

    Engine::Ref<Engine::SceneObject> oldHat;
    Engine::Vec3 oriPos{0}, Endpos{0};
};

/// The four hats, and the snowball.
class OldHatManager : public SingletonTwo<OldHatManager> {
public:
    static constexpr int kNoHat = -1;

    static void Describe(Engine::TypeBuilder<OldHatManager>& type);

    /// That hat flies onto his head in place of the last. With `isReturnDefault` the first one is
    /// simply there.
    void ShowHat(int index, bool isReturnDefault);
    void ShowSnowBall(bool istrue);

    bool isCanReplaceOldHat = true; ///< False while a hat is flying.

private:
    std::vector<HatMessage> oldHat;
    Engine::Vec3 originPos{0}, endPosition{0};
    Engine::Ref<Engine::SceneObject> particle;
    Engine::Ref<Engine::SceneObject> xueqiu;
};

class InteractiveOldHat : public CostumeInteraction {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
    /// Starts or ends the opening's gale.
    void PlayAniAndEff(bool trigger);
    void PlayPelloCold();

    /// Seconds for which he takes no taps.
    float waitTime = 0;
    /// Told for how many seconds he needs the stage to himself.
    Engine::Callback<void(float)> HideProps;

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroy() override;

    void RefreshTime();
    void TakeStage(float seconds);
    void SwapHat();
    void ThrowSnowball();

    Engine::Ref<Engine::AudioSource> audioSource; ///< The wind.
    Engine::Ref<Vodevez3::DressScene::ChristmasDressEach> christmasDressEach;
    Engine::Ref<ClickSnow> clickSnow;
    int currentIndex = 0;     ///< The hat that he wears.
    int randomAnimatorID = 0; ///< Odd for a hat, even for a snowball.
    bool isBeginAnimator = false;
};

} // namespace Zandrel::Velmar

/// The snowflake. It stands at the root of the opening template, where its use is counted.
class ClickSnow : public EachBase {
public:
    static void Describe(Engine::TypeBuilder<ClickSnow>& type);

    void OnUpProp(Engine::Ref<Engine::SceneObject> prop);
    void HidePropsSomeTime(float time);

    bool isBeginInteractive = false; ///< The snowflake has come out.

private:
    void OnCreate() override;
    void OnFirstRun() override;

    Engine::Routine BringSnowflake();
    void DisplayProp();
    void HideProp();
    /// Takes taps again, and stops the sound of the snow, after that long.
    void WaitToFresh(float waitTime);

    Engine::Ref<Engine::SceneObject> SnowPropObj;
    Engine::Ref<Engine::Particles> SnowPropShowEffect;
    Engine::Ref<Engine::SceneObject> effect; ///< The flurry that a tap brings.
    Engine::Ref<Engine::SceneObject> Shadow;
    Engine::Ref<Engine::SceneObject> snow, xuehua2;

    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Zandrel::Velmar::InteractiveOldHat> interactiveOldHat;
    bool isCanClick = false;
    bool isClickedSnow = false;
    bool isPropShow = false;
};

/// An offset on top of an animated position. Without an animator that writes it, the object drifts.
class ChristmasSnowPosition : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChristmasSnowPosition>& type);

private:
    void OnLateFrame() override { Owner()->SetLocalPosition(Owner()->LocalPosition() + changePos); }

    Engine::Vec3 changePos{0};
};

namespace Vodevez3::DressScene {

/// The egg and its hammer.
class ChristmasDressEach : public EachBase {
public:
    static void Describe(Engine::TypeBuilder<ChristmasDressEach>& type);

    void OnDownColorBall(Engine::Ref<Engine::SceneObject> pressed);
    void OnUpProps(Engine::Ref<Engine::SceneObject> released);
    void HidePropSomeTimes(float time);

    bool isBeginInteractive = false; ///< The props are over, and Pello takes taps.

private:
    void OnCreate() override;

    Engine::Routine DisplayProps();
    Engine::Routine ColorEggState(float animTime);
    void DisplayColorEggObj();
    void HideColorEggObj() { ShowEgg(false); }
    void ShowEgg(bool isShown);
    void ShowColorEggGuide();

    Engine::Ref<Engine::Animator> ColorEggAnimator, HammmerAnimator;
    Engine::Ref<Engine::SceneObject> ColorEggObj;
    Engine::Ref<Engine::Particles> ColorEggEffect, ColorEggShowEffect;
    Engine::Ref<Engine::Particles> DisapearEffectL, DisapearEffectR;
    Engine::Ref<Engine::SceneObject> KeepColorEggEffect, HintEffect;
    Engine::Ref<Engine::SceneObject> Shadow, ColorEggShadow;

    bool isEachedColorEgg = false;
    bool isEggPropShow = false;
    bool isHitColorEgg = false;
};

} // namespace Vodevez3::DressScene
