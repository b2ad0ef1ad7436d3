/*
 * Ties Pello's animation states to their names and animator triggers, and passes state changes on
 * from the animator. One table serves both the reflected enum and the trigger lookup. The
 * behaviours sit on animator states and report each enter and exit to
 * PelloQuibAnimatorStateController, or to GifeManage in the case of MagicMachine.
 */
#include "game/feedlab/lab/pello_states.h"

#include "engine/reflect/type_builder.h"
#include "game/common/input/gife_manage.h"
#include "game/feedlab/lab/animator_state_controller.h"

#include <algorithm>

namespace Vodevez3::MagicLabScene {
namespace {

using namespace Engine;
using State = MagicScenePelloAnimationState;

// One row per state: the name goes to reflection, the trigger to the animator.
struct StateRow {
    State state;
    const char* name;
    std::string_view trigger;
};

// A new state needs a row here, or it gets neither a reflected name nor a trigger. The trigger
// texts must match the animator's parameters exactly.
constexpr StateRow kStates[] = {
    {State::Unknown, "Unknown", ""},
    {State::Idle, "Idle", ""},
    {State::StdBy, "StdBy", ""},
    {State::Amaze, "Amaze", "amaze"},
    {State::LookAtContainerStdBy, "LookAtContainerStdBy", "look_at_container_stdby"},
    {State::LookAtContainerStdBy2, "LookAtContainerStdBy2", ""},
    {State::SpeakPlayAgain, "SpeakPlayAgain", "speak_play_again"},
    {State::Afraid, "Afraid", "afraid"},
    {State::HitHead, "HitHead", "hit_head"},
    {State::PetHead, "PetHead", "pet_head"},
    {State::HitBody1, "HitBody1", "hit_body1"},
    {State::HitBody2, "HitBody2", "hit_body2"},
    {State::PetBody, "PetBody", "pet_body"},
    {State::Monkey, "Monkey", ""},
    {State::Duck, "Duck", ""},
    {State::Squirrel, "Squirrel", ""},
    {State::Drink, "Drink", "drink"},
    {State::Lightning, "Lightning", "lightning"},
    {State::ChangeColor, "ChangeColor", "change_color"},
    {State::WhiteSmoke, "WhiteSmoke", "white_smoke"},
    {State::Sing, "Sing", "sing"},
    {State::Flower, "Flower", "flower"},
    {State::Tornado, "Tornado", "tornado"},
    {State::Fireworks, "Fireworks", "fireworks"},
    {State::Explode, "Explode", "explode"},
    {State::Transform, "Transform", "transform"},
    {State::TransformBack, "TransformBack", "transform_back"},
    {State::PlayAgain, "PlayAgain", ""},
    {State::Welcome, "Welcome", "welcome"},
    {State::Intro, "Intro", ""},
    {State::AddAnotherColor, "AddAnotherColor", "add_another_color"},
};

} // namespace

void Describe(TypeBuilder<State>& type) {
    for (const StateRow& row : kStates) type.Enumerator(row.name, row.state);
}

std::string_view MagicSceneGameConfig::GetTriggerString(State state) {
    // A linear search by state, so the first row would win if a state were listed twice.
    // AddAnotherColor, for example, finds "add_another_color".
    const StateRow* row = std::ranges::find(kStates, state, &StateRow::state);
    // The end test must come first, as there is no row to read for a state that is not listed. The
    // view points into a string literal, so callers may keep it.
    return row == std::end(kStates) ? "" : row->trigger;
}

void MagicScenePelloAnimationStateBehaviour::Describe(
    TypeBuilder<MagicScenePelloAnimationStateBehaviour>& type) {
    // Set on each behaviour in the animator; it is how the controller learns which state was
    // entered or left.
    type.Field("state", &MagicScenePelloAnimationStateBehaviour::state);
}

void MagicScenePelloAnimationStateBehaviour::OnStateEnter(Ref<Animator>, const AnimatorStateInfo&) {
    PelloQuibAnimatorStateController::instance->OnPelloQuibAnimationStateEnter(state);
}

void MagicScenePelloAnimationStateBehaviour::OnStateExit(Ref<Animator>, const AnimatorStateInfo&) {
    PelloQuibAnimatorStateController::instance->OnPelloQuibAnimationStateExit(state);
}

void MagicMachine::OnStateEnter(Ref<Animator>, const AnimatorStateInfo&) {
    // The other half of PelloQuibController::OnAwake, which registers ShowFLower with GifeManage.
    Common::GifeManage::Ins()->InvokeEnterMachineAction();
}

} // namespace Vodevez3::MagicLabScene
