/*
 * Measures play time as differences of the game clock, and makes the base class's storage
 * operations throw.
 */
#include "game/common/flow/scene_states.h"

#include "engine/core/time.h"

namespace Vodevez3::Common {
namespace {

float GameClock() { return static_cast<float>(Engine::Time::Now()); }

[[noreturn]] void ThrowNotImplemented() {
    throw Engine::NotSupportedError("The method or operation is not implemented.");
}

} // namespace

void RecordObject::BeginRecordTime() { beginTime = GameClock(); }
// Pair each call with a new BeginRecordTime: begun at 10, calls at 15 and 20 would add 5 and then
// 10.
void RecordObject::AddPlayGameTime() { totalTime += GameClock() - beginTime; }

void BaseSceneState::LoadFromPlayerPrefs() { ThrowNotImplemented(); }
void BaseSceneState::SaveToPlayerPref() { ThrowNotImplemented(); }
void BaseSceneState::UnloadAllAssetBundles() { ThrowNotImplemented(); }

} // namespace Vodevez3::Common
