/// Records into a clip. There is one microphone, the system's default; what it hears stays in
/// that clip and is written nowhere.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Engine::Microphone {

enum class Input {
    Absent, ///< The default.
    Device, ///< The real one, where the machine has one.
    Fed,    ///< A quiet room, and whatever `Feed` says in it, on the game's clock.
};

/// Ends any recording.
void SetInput(Input input);

/// The default one first; empty when there is no microphone. Cheap enough for every frame.
const std::vector<std::string>& Devices();
/// Reads the list of real microphones again, as after one has been plugged in. A recording that
/// hears its microphone keeps it.
void FindDevices();

/// Starts recording into a new mono clip, round and round when `loop` is set and else until it is
/// full. Null without a microphone; with none known, it looks for one first. A microphone that goes
/// away ends the recording, and is looked for again by the next start.
std::shared_ptr<AudioClip> Start(bool loop, int seconds, int frequency);
void End();
/// Lets go of the real microphone, or takes it up again. The recording goes on where it stopped.
void SetSuspended(bool isSuspended);
bool IsRecording();
/// The sample of the clip that is written next; 0 when not recording.
int Position();

/// Says a clip into the fed microphone from now on, over whatever is still being said.
void Feed(const AudioClip& speech);
/// The RMS level of the fed microphone's room, which starts quiet; 0 is a dead microphone.
void SetRoomNoise(float level);
inline constexpr float kQuietRoom = 0.003f;

/// For the frame loop.
void Advance(double seconds);

} // namespace Engine::Microphone
