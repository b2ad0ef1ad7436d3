/// What the mixer knows of one sound: what to play, how loud, and how far it has come.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace Engine {

class Waveform;

enum class RollOff { Logarithmic, Linear, Custom };

/// How a sound's place in the world is heard. With a blend of 0 it is not.
struct SpatialSettings {
    float spatialBlend = 0;
    float dopplerLevel = 1;
    float spread = 0; ///< Degrees.
    /// `Custom` leaves loudness over distance to the caller.
    RollOff rollOff = RollOff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
};

struct Voice {
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<Waveform> waveform;
    std::string name; ///< For the trace.
    State state = State::Stopped;
    double delay = 0;    ///< Seconds of a playing voice before it is heard.
    double position = 0; ///< Frames.
    /// Set by whoever moves the position, so that the mixer drops what it has read ahead.
    bool moved = false;
    float volume = 1;
    bool mute = false;
    float pitch = 1;
    bool loop = false;
    SpatialSettings spatial;
    glm::vec3 place{0}; ///< As the listener sees it.
};

} // namespace Engine
