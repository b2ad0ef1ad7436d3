/*
 * Counts down random waits while the animator stays in the variant's idle state, and fires the
 * `idle` trigger at the end of every other one.
 */
#include "game/feedlab/character/scene_internactive.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/reflect/type_builder.h"

namespace Vodevez3::FeedScene {

using namespace Engine;

namespace {

constexpr const char* kSceneId = "场景ID";

float LongWait() { return Random::Range(5.0f, 8.0f); }
float ShortWait() { return Random::Range(1.0f, 2.0f); }

} // namespace

void SceneInternactive::Describe(TypeBuilder<SceneInternactive>& type) {
    type.Field("currentSceneID", &SceneInternactive::currentSceneID);
}

void SceneInternactive::OnFirstRun() {
    pello = GetComponent<Animator>();
    pello->SetInteger(kSceneId, currentSceneID);
    random = LongWait();
    // Both names are built once, so a later change of `currentSceneID` doesn't reach them.
    idle = "待机" + std::to_string(currentSceneID);
    idle1 = "安静等待" + std::to_string(currentSceneID);
}

void SceneInternactive::OnFrame() {
    const AnimatorStateInfo info = pello->CurrentState();
    if (!info.IsName(idle)) {
        random = LongWait();
        // Passing through `idle1` restarts the wait but keeps the count.
        if (!info.IsName(idle1)) idleTime = 0;
        return;
    }
    random -= Time::Delta();
    if (random > 0) return;

    // Count 0 fires and waits 5 to 8 seconds, count 1 is silent and waits 1 to 2, count 2 fires
    // again.
    const bool isSilent = idleTime++ % 2 == 1;
    if (!isSilent) pello->SetTrigger("idle");
    random = isSilent ? ShortWait() : LongWait();
}

void SceneInternactive::OnDisable() {
    // `pello` is null until the first run.
    if (pello) pello->SetInteger(kSceneId, -1);
}

} // namespace Vodevez3::FeedScene
