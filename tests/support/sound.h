/// Test tones, and an ear on the mixer's output.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Testing {

inline constexpr float kToneLevel = 0.25f;

/// A mono sine of amplitude `kToneLevel`.
std::vector<float> ToneSamples(float hertz, float seconds, int rate = 44100);
std::shared_ptr<Engine::AudioClip> Tone(float hertz, float seconds, int rate = 44100);
/// The content of a WAV file.
std::string ToneFile(float hertz, float seconds);

/// Runs the game with the mixer in loopback, and answers what it played, in mono and with the
/// master gain taken out.
std::vector<float> Listen(float seconds);

/// How loud one frequency is in the samples: 1 for a `Tone` at full volume. Frequencies that are
/// multiples of 60 Hz do not mask one another over any whole number of frames.
float Loudness(std::span<const float> samples, float hertz, int rate = 44100);

/// The loudness of one frequency in the next frames.
inline float Hear(float hertz, float seconds = 0.05f) { return Loudness(Listen(seconds), hertz); }

} // namespace Testing
