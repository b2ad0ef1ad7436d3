/// A channel whose keys are tones: "300" is two seconds of 300 Hz, and "300:0.5" half a second.
#pragma once

#include "engine/scene/scene_manager.h"
#include "framework/audio/audio_master.h"
#include "support/configuration.h"
#include "support/sound.h"
#include "support/world.h"

namespace Testing {

// Tells callers through isAsync which way of loading to use. The callback form only queues its
// request until Deliver, so a test can act while a load is under way.
class ToneLoader : public Zandrel::Orvo::IAudioLoader {
public:
    using ClipHandle = Zandrel::Orvo::ClipHandle;

    bool isAsync = false;

    bool IsAsyncLoader() const override { return isAsync; }
    ClipHandle Load(const std::string& key) override {
        float hertz = 0, seconds = 2;
        // Parsing fills as many numbers as it finds: "300" leaves seconds at 2, "300:0.5" sets
        // both, and a key that does not start with a number, such as "no clip", gives null.
        return std::sscanf(key.c_str(), "%f:%f", &hertz, &seconds) > 0 ? Tone(hertz, seconds)
                                                                       : nullptr;
    }
    ClipHandle Load(const std::string& key, const std::string&) override { return Load(key); }
    void Load(const std::string& key, Loaded onComplete) override {
        pending.emplace_back(key, onComplete);
    }
    void Load(const std::string& key, const std::string&, Loaded onComplete) override {
        Load(key, onComplete);
    }

    void Deliver() {
        // The queue is emptied before the callbacks run, so a callback that asks for another clip
        // adds to a new queue and leaves the one being walked unchanged.
        for (const auto& [key, onComplete] : std::exchange(pending, {})) onComplete(Load(key));
    }

private:
    std::vector<std::pair<std::string, Loaded>> pending;
};

class ToneChannel : public testing::Test {
protected:
    using Mode = Zandrel::Orvo::AudioPlayMode;

    ToneChannel() {
        UseConfiguration("[app]");
        // The default loader is static, so each fixture replaces the one the previous test left
        // there.
        Zandrel::Orvo::AudioMaster::DefaultAudioLoader = loader;
        channel = Zandrel::Orvo::AudioMaster::Create("test", nullptr, Mode::Multiple);
    }

    /// Matches the loudness of 300, 600 and 900 Hz.
    static auto Are(float low, float middle, float high = 0) {
        // Each loudness may be off by 0.06, and 900 Hz must be silent unless a third value is
        // given.
        return testing::Pointwise(testing::FloatNear(0.06f), std::vector{low, middle, high});
    }
    /// The loudness of those three over the next three frames, after a frame in which to settle.
    static std::vector<float> Heard() {
        Listen(kFrame);
        const std::vector<float> samples = Listen(3 * kFrame);
        return {Loudness(samples, 300), Loudness(samples, 600), Loudness(samples, 900)};
    }
    /// The same, around that much later.
    static std::vector<float> HeardAfter(float seconds) {
        // Heard takes four frames. With two held back, the measured window runs from one frame
        // before the given moment to two after it, so the time must be longer than two frames.
        Listen(seconds - 2 * kFrame);
        return Heard();
    }

    static void ChangeScene() {
        Engine::SceneManager::Add("Next",
                                  {"next.scene.json", "", [] { return R"({"objects": []})"; }});
        Engine::SceneManager::Load("Next");
        RunFrames(1);
    }

    std::shared_ptr<ToneLoader> loader = std::make_shared<ToneLoader>();
    Zandrel::Orvo::ChannelHandle channel;
};

} // namespace Testing
