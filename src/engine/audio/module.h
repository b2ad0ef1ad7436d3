/// Lists the audio components and puts the mixer and the microphone into the frame loop.
#pragma once

namespace Engine {

struct Module;

void RegisterAudio(Module& module);

} // namespace Engine
