// How each activity ends, in its real scene: whom Pello points at, what he says, and when.
#include "game/activity_stage.h"
#include "game/common/flow/morrow_push_manager.h"
#include "game/feedlab/character/char_interact_manager.h"
#include "game/feedlab/lab/pello_quib_controller.h"
#include "game/plant/pello/pello_flower_controller.h"

namespace Vodevez3::Common {
namespace {

using namespace Engine;
using namespace Testing;

constexpr auto kFeed = SceneName::喂食场景, kDress = SceneName::换装场景,
               kPlant = SceneName::种花场景, kLab = SceneName::魔法实验室;
// In the order feeding, dressing, planting, laboratory, as the endings below use them.
constexpr std::array kInvitations = {"Voice/00017", "Voice/00018", "Voice/00019", "Voice/00020"};

// What the endings of one scene share. The end member is a plain function pointer, so its lambdas
// capture nothing and look up the scene's controller when called, after the scene has loaded.
struct Activity {
    const char* scene;
    void (*end)(Action onEnd);
    const char* pointing; ///< How his pointing states begin.
    // Seconds from the call of end until the invitation is heard.
    float invitationTime;
};
const Activity kFeeding{
    "feed/feed.scene.json",
    [](Action onEnd) { FeedScene::CharInteractManager::Ins()->PlayEndSceneAnimator(onEnd); },
    "pello:to_", 2.64f};
const Activity kPlanting{
    "plant/plant.scene.json",
    [](Action onEnd) { FlowerScene::PelloFlowerController::Ins()->PlayEndSceneAnimator(onEnd); },
    "Pello:To", 3.3f};
const Activity kLaboratory{
    "lab/lab.scene.json",
    [](Action onEnd) { MagicLabScene::PelloQuibController::Ins()->PlayEndSceneAnimator(onEnd); },
    "Pello:PointTo", 3.4f};

struct Ending {
    const Activity* activity;
    SceneName current, next;
    const char* pointing; ///< Pello's state, or none when he invites the child to nothing.
    const char* voice;
    // Seconds from the call of end until it calls onEnd.
    float seconds;
};
// GoogleTest finds this by argument type and prints a case as its two scene names.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << EnumName(ending.current) << " to " << EnumName(ending.next);
}
class ActivityEnding : public ActivityStage, public testing::WithParamInterface<Ending> {};

// Sums over all four voices, so that a wrong invitation beside the right one also fails the test.
int Invitations() {
    int count = 0;
    for (const char* voice : kInvitations) count += Count(TraceKind::Sound, voice);
    return count;
}

TEST_P(ActivityEnding, PointsAtTheNextActivityAndPutsItsPictureAwayBeforeLeaving) {
    const auto [activity, current, next, pointing, voice, seconds] = GetParam();
    LoadScene(activity->scene);
    RunSeconds(1);
    MorrowPushManager::instance->SetIsGuideState(true);
    // A tour of two entries: the activity that ends and the one expected to follow it.
    MorrowPushManager::instance->guideSceneList = {current, next};
    int exits = 0;
    // The callback writes to a local by reference, so it must not run after this test body has
    // returned.
    activity->end(Unowned([&] { ++exits; }));
    const auto picture = Named("NextPicture");
    const bool isPictured = next != SceneName::None;

    // A time of -1 means not seen yet; an event that never comes keeps it and fails the comparison
    // below.
    float voiceAt = -1, hiddenAt = -1, leftAt = -1;
    // Runs half a second past the expected end, so that a late exit is still measured.
    for (float time = kFrame; time < seconds + 0.5f; time += kFrame) {
        RunFrames(1);
        if (voice && voiceAt < 0 && Count(TraceKind::Sound, voice)) voiceAt = time;
        // The picture is still below full size while it pops up, so the first second is left out.
        // With no picture the scale is already below 1, and the first frame after that second is
        // recorded.
        if (hiddenAt < 0 && time > 1 && picture->LocalScale().x < 1) hiddenAt = time;
        if (leftAt < 0 && exits) leftAt = time;
    }
    if (voice) EXPECT_NEAR(voiceAt, activity->invitationTime, 0.05f);
    EXPECT_EQ(Invitations(), voice ? 1 : 0);
    // Feeding to dressing, for example, puts the picture away at 9.96 - 2 = 7.96 s. A picture is
    // also expected when the next activity is the current one, although Pello then points at
    // nothing.
    EXPECT_NEAR(hiddenAt, isPictured ? seconds - 2 : 1, 0.05f);
    EXPECT_NEAR(leftAt, seconds, 0.05f);
    // The shared beginning counts pointing at any activity, so this allows a single such state;
    // the next check tells that it is the right one.
    EXPECT_EQ(Count(TraceKind::State, activity->pointing), pointing ? 1 : 0);
    if (pointing) EXPECT_EQ(Count(TraceKind::State, pointing), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryActivity, ActivityEnding,
    testing::Values(
        Ending{&kFeeding, kFeed, kDress, "pello:to_dress", "Voice/00018", 9.96f},
        Ending{&kFeeding, kFeed, kPlant, "pello:to_plant", "Voice/00019", 11.52f},
        Ending{&kFeeding, kFeed, kLab, "pello:to_lab", "Voice/00020", 8.04f},
        Ending{&kFeeding, kFeed, kFeed, nullptr, nullptr, 4.32f},
        Ending{&kFeeding, kFeed, SceneName::None, nullptr, nullptr, 4.32f},
        Ending{&kPlanting, kPlant, kFeed, "Pello:ToFeeding", "Voice/00017", 9.498f},
        Ending{&kPlanting, kPlant, kDress, "Pello:ToDressUp", "Voice/00018", 10.628f},
        Ending{&kPlanting, kPlant, kLab, "Pello:ToLab", "Voice/00020", 8.698f},
        Ending{&kPlanting, kPlant, kPlant, nullptr, nullptr, 4.978f},
        Ending{&kPlanting, kPlant, SceneName::None, nullptr, nullptr, 4.978f},
        Ending{&kLaboratory, kLab, kFeed, "Pello:PointToFeeding", "Voice/00017", 9.68f},
        Ending{&kLaboratory, kLab, kDress, "Pello:PointToDressing", "Voice/00018", 10.78f},
        Ending{&kLaboratory, kLab, kPlant, "Pello:PointToPlanting", "Voice/00019", 12.28f},
        Ending{&kLaboratory, kLab, kLab, nullptr, nullptr, 5.08f},
        Ending{&kLaboratory, kLab, SceneName::None, nullptr, nullptr, 5.08f}));

} // namespace
} // namespace Vodevez3::Common
