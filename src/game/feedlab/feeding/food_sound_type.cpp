/*
 * Chooses the voice line for a food from one table, by the food's index. The current index is read
 * from the painter on the same object at each call, so nothing is stored here. The animator
 * reaches the taste line by message: `EnterTalk` sends it to the animator's owner when its state
 * begins.
 */
#include "game/feedlab/feeding/food_sound_type.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "framework/audio/game/sound_master.h"
#include "game/feedlab/feed_helpers.h"
#include "game/feedlab/feeding/char_food_painter.h"

namespace Vodevez3::FeedScene {

using namespace Engine;

namespace {

struct FoodVoices {
    const char* name = nullptr;
    const char* taste = nullptr;
    const char* praise = nullptr; ///< Without one of its own, any of the "tasty" lines.
};

// The place in the table is the food's index, so a new food has to go in at the same place here as
// in the painting data. Index 5, for example, gives the name "NingMeng" and the taste "Suan".
constexpr FoodVoices kVoices[] = {
    {.name = "KuGua", .taste = "Ku"},
    {.name = "LaJiao", .taste = "La"},
    {.name = "Li"},
    {.name = "HuLuoBo"},
    {.name = "NaiLao"},
    {.name = "NingMeng", .taste = "Suan"},
    {.name = "XiGua"},
    {.name = "QieZi"},
    {.name = "PingGuo", .praise = "PingGuoGood"},
    {.name = "NanGua"},
    {.name = "XiangJiao"},
    {.name = "XiLanHua"},
    {.name = "XueGao"},
    {.name = "BaoZi", .praise = "BaoZiGood"},
    {.name = "TuSi"},
    {.name = "BuDing"},
    {.name = "ShuiJiao"},
    {.name = "BinGan", .praise = "BinGanGood"},
};

/// The watermelon makes him grow, and he has something to say about that.
constexpr float kWatermelonTalkTime = 3;

// An index outside the table gives voices that are all null, so callers need only the null check
// that a missing line needs anyway.
FoodVoices VoicesOf(int food) {
    return food >= 0 && food < std::ssize(kVoices) ? kVoices[food] : FoodVoices{};
}

} // namespace

void FoodSoundType::Describe(TypeBuilder<FoodSoundType>& type) {
    type.Method("PlayFoodSound", &FoodSoundType::PlayFoodSound)
        .Method("PlayTasty", &FoodSoundType::PlayTasty);
}

int FoodSoundType::CurrentFood() const { return GetComponent<CharFoodPainter>()->nowFoodIndex; }

void FoodSoundType::PlayFoodNameSound(int index) {
    if (const char* name = VoicesOf(index).name) {
        SoundMaster::Ins()->PlayObjectSound(name);
    } else {
        Log::Error("食物名字索引错误");
    }
}

void FoodSoundType::PlayFoodSound() {
    // Silences the others even when the food has no taste line, so for index 2 this leaves
    // silence.
    SoundMaster::Ins()->StopAllSound();
    if (const char* taste = VoicesOf(CurrentFood()).taste)
        SoundMaster::Ins()->PlayObjectSound(taste);
}

void FoodSoundType::PlayTasty() {
    Log::Info(fmt::format("Index = {}", CurrentFood()));
    SoundMaster::Ins()->StopAllSound();
    const char* praise = VoicesOf(CurrentFood()).praise;
    SoundMaster::Ins()->PlayObjectSound(praise ? praise : RandomTake("tasty", 0, 2));
}

float FoodSoundType::GetSoundLenth(int index) const {
    // Tested first because the watermelon has no taste in the table and would otherwise get 0,
    // like the other foods without one.
    if (index == Food::kWatermelon) return kWatermelonTalkTime;
    const char* taste = VoicesOf(index).taste;
    return taste ? SoundMaster::Ins()->GetObjectSoundLength(taste) : 0;
}

void EnterTalk::Describe(TypeBuilder<EnterTalk>& type) { type.Base<StateBehaviour>(); }

void EnterTalk::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&) {
    // The receiver is found by this text, which must match the name registered in
    // `FoodSoundType::Describe`. A missing receiver is only logged.
    if (!animator->Owner()->SendMessage("PlayFoodSound")) {
        Log::Missing("no receiver of PlayFoodSound on " + animator->Owner()->name);
    }
}

} // namespace Vodevez3::FeedScene
