/// Keeps the components' routines and delayed calls, and runs those that are due. For the frame
/// loop; game code starts them through `Component`.
#pragma once

#include "engine/core/routine.h"

namespace Engine::Scheduler {

/// Makes the delayed calls, then resumes the routines that wait for a frame, a time or a condition.
void RunFrame();
/// Resumes the routines that wait for the physics step or for the end of the frame.
void Resume(Wait::Kind moment);
void StopRoutinesOfInactive();
/// Frees what has ended.
void Sweep();

} // namespace Engine::Scheduler
