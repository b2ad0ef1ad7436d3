/// SDL's sound card that writes what it plays to a file and hears what another file says, on a
/// thread of its own and at the pace of a real one.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace Testing {

class FileSoundCard : public testing::Test {
protected:
    FileSoundCard();
    ~FileSoundCard() override;

    static std::vector<float> Floats(const std::string& bytes);
    /// Puts a microphone that hears these samples, and then silence, behind the card.
    bool PlugIn(std::span<const float> samples) const;
    /// What a sound server does when it stops: every device goes, the open ones too.
    static void StopTheSoundServer();

    const std::string played;
    const std::string heard;
};

} // namespace Testing
