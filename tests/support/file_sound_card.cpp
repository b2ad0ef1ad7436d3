/*
 * Steers SDL to its disk audio driver through environment variables, and converts between float
 * samples and the raw bytes in its files. The constructor sets the variables because SDL looks at
 * them when audio starts, so a test must open its devices after that.
 */
#include "support/file_sound_card.h"

#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/core/files.h"
#include "support/world.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>

namespace Testing {

using namespace Engine;

FileSoundCard::FileSoundCard()
    : played(TempFolder() + "/played.raw"), heard(TempFolder() + "/heard.raw") {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", heard.c_str(), 1);
}

FileSoundCard::~FileSoundCard() {
    Microphone::SetInput(Microphone::Input::Absent);
    Mixer::SetMode(Mixer::Mode::Silent);
}

std::vector<float> FileSoundCard::Floats(const std::string& bytes) {
    // Bytes short of a whole sample are dropped: 10 bytes give 2 floats.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

bool FileSoundCard::PlugIn(std::span<const float> samples) const {
    // The file is bare samples in memory layout, with no header.
    return WriteFileAtomically(
        heard, std::string(reinterpret_cast<const char*>(samples.data()), samples.size_bytes()));
}

void FileSoundCard::StopTheSoundServer() { SDL_AudioQuit(); }

} // namespace Testing
