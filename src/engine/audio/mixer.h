/// Turns the playing voices into sound, once a frame. Whatever game code changes during a frame is
/// heard together, and playback ignores the time scale.
#pragma once

#include <memory>
#include <span>
#include <string>

namespace Engine {

struct Voice;

namespace Mixer {

/// In the first two modes the game's clock alone moves the voices, so they run exactly alike.
enum class Mode {
    Silent,   ///< Nothing is decoded or mixed. The default.
    Loopback, ///< Mixes each frame's length of sound into `Output`.
    Device,   ///< The sound card. Without one, or when it is unplugged, the mode becomes `Silent`.
};

inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;
/// 4 dB of headroom, in which music, a line and effects fit together. A limiter holds the rest.
inline constexpr float kMasterGain = 0.63f;

void SetMode(Mode mode);
Mode GetMode();
/// Holds the sound card still, with every voice where it is, for a time in which no frames run.
void SetSuspended(bool isSuspended);

/// Seconds mixed so far: the clock of scheduled plays.
double Now();

/// What the loopback has mixed, interleaved. Valid until the next frame.
std::span<const float> Output();
void ClearOutput();
/// Writes `Output` as a WAV file; answers whether it could.
bool SaveOutput(const std::string& path);

/// Lets the clips that have been heard and are not playing now give up their decoded samples,
/// which are decoded again when next played: for when a scene has gone.
void ForgetDecoded();

/// Takes up a voice that has just been set playing, until it stops or pauses.
void Add(const std::shared_ptr<Voice>& voice);
/// For the frame loop.
void Advance(double seconds);

} // namespace Mixer

} // namespace Engine
