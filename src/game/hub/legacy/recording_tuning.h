/// Meters and sliders for tuning the recorder to a room. No shipped scene has them.
#pragma once

#include "game/hub/voice/sound_activity_recorder.h"

namespace Engine {
class Material;
class Slider;
class Text;
} // namespace Engine

namespace Vodevez3::MainScene {

/// A place to keep a tuning; the recorder itself is set up in its scene.
struct RecordingConfigData {
    static void Describe(Engine::TypeBuilder<RecordingConfigData>& type);

    int maxRecordingTime = 0;
    float dbDropSpd = 0;
    float detecingThreshold = 0;
    float lingerDuration = 0;
    float recordingSPacing = 0;
    float recordDifferDb = 0;
};

/// A lamp that is red while recording, and the held level.
class SoundRecordingIndicator3D : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SoundRecordingIndicator3D>& type);

private:
    void OnFirstRun() override;
    void OnFrame() override;

    Engine::Ref<SoundActivityRecorder> sar;
    Engine::Ref<Engine::Text> textInd;
    std::shared_ptr<Engine::Material> material;
};

class SoundRecordingIndicatorSlider : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SoundRecordingIndicatorSlider>& type);

private:
    void OnFrame() override;

    Engine::Ref<SoundActivityRecorder> sar;
    Engine::Ref<Engine::Text> textInd, baselineInd;
    Engine::Ref<Engine::Slider> slider;
};

/// One slider for how far above the room a voice must be, one for the loudness of the prompts.
class RecordSettingPanel : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RecordSettingPanel>& type);

private:
    static constexpr float maxValue = 50;

    void OnCreate() override;
    void SetThreshold(float share);
    void SetVolume(float volume);

    Engine::Ref<Engine::Slider> thresholdSlider, volumeSlider;
    Engine::Ref<Engine::Text> thresholdText, volumeText;
    Engine::Ref<SoundActivityRecorder> sar;
};

/// A level meter that runs the microphone by itself, and lets it be heard.
class DbDetect : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DbDetect>& type);

private:
    void OnFirstRun() override { StartRoutine(Measure()); }
    Engine::Routine Measure();

    Engine::Ref<Engine::Text> text;
    std::optional<float> avgSndLvl;
};

} // namespace Vodevez3::MainScene
