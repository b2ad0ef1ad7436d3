/// What Pello says about each food.
#pragma once

#include "engine/animation/animator.h"

namespace Vodevez3::FeedScene {

/// The foods that the code treats specially, by their place in `CrayonPaintingData::items`.
namespace Food {

inline constexpr int kBitterGourd = 0;
inline constexpr int kChilli = 1;
inline constexpr int kPear = 2;
inline constexpr int kWatermelon = 6;
inline constexpr int kIceLolly = 12;
inline constexpr int kSteamedBun = 13;
inline constexpr int kDumplings = 16;
inline constexpr int kBiscuit = 17;

/// The folder "ar" has no bitter gourd, chilli or dumplings, and gets the next food in their place.
/// The shipped Arabic folder is "arv3", which gets them all.
constexpr int ForLanguage(int food, std::string_view langFolder) {
    if (langFolder != "ar") return food;
    if (food == kBitterGourd || food == kChilli) return kPear;
    return food == kDumplings ? kBiscuit : food;
}

} // namespace Food

/// Sits beside the `CharFoodPainter`, whose current food it speaks of.
class FoodSoundType : public Engine::Component {
public:
    /// The first twelve foods.
    enum class FoodType {
        kugua,
        lajiao,
        li,
        luobo,
        nainao,
        ningmeng,
        xigua,
        qiezi,
        qingpingguo,
        nangua,
        xiangjiao,
        xilanhua
    };

    static void Describe(Engine::TypeBuilder<FoodSoundType>& type);

    void PlayFoodNameSound(int index);
    /// Bitter, hot or sour. This and the next first silence every other sound.
    void PlayFoodSound();
    void PlayTasty();
    /// For how long he talks after his reaction.
    float GetSoundLenth(int index) const;

private:
    int CurrentFood() const;
};

/// On a state in which he says how the food tasted.
class EnterTalk : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<EnterTalk>& type);

private:
    void OnStateEnter(Engine::Ref<Engine::Animator> animator,
                      const Engine::AnimatorStateInfo&) override;
};

} // namespace Vodevez3::FeedScene
