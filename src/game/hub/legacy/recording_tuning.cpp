/*
 * Puts a recorder's levels on screen and lets two sliders change settings while the game runs. The
 * two indicators only read their `SoundActivityRecorder`, once a frame, while the panel writes to
 * Pello's recorder and to the microphone guide's shared volume. `DbDetect` stands apart: it starts
 * the microphone itself and borrows only the recorder's sample rate and its level calculation.
 */
#include "game/hub/legacy/recording_tuning.h"

#include "engine/audio/microphone.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/hub/character/pello_quib_controller.h"
#include "game/hub/guides/mic_guide.h"

#include <fmt/format.h>

namespace Vodevez3::MainScene {

using namespace Engine;

namespace {

constexpr int kMeterSeconds = 10;
// The length of 4096 samples in seconds, so the delay follows the sample rate; at 44100 samples a
// second it would be about 0.093.
constexpr float kMonitorDelay = 4096.0f / SoundActivityRecorder::SAMPLE_FREQUENCY;

std::string Decibels(float level) { return fmt::format("{:.3f}", level); }

} // namespace

void RecordingConfigData::Describe(TypeBuilder<RecordingConfigData>& type) {
    using T = RecordingConfigData;
    type.Field("maxRecordingTime", &T::maxRecordingTime)
        .Field("dbDropSpd", &T::dbDropSpd)
        .Field("detecingThreshold", &T::detecingThreshold)
        .Field("lingerDuration", &T::lingerDuration)
        .Field("recordingSPacing", &T::recordingSPacing)
        .Field("recordDifferDb", &T::recordDifferDb);
}

void SoundRecordingIndicator3D::Describe(TypeBuilder<SoundRecordingIndicator3D>& type) {
    type.Field("sar", &SoundRecordingIndicator3D::sar)
        .Field("textInd", &SoundRecordingIndicator3D::textInd);
}

void SoundRecordingIndicator3D::OnFirstRun() {
    material = GetComponent<Renderer>()->SharedMaterial();
}

void SoundRecordingIndicator3D::OnFrame() {
    textInd->text = Decibels(sar->CurrentDB());
    // Without a material the lamp is skipped, but the level is still written.
    if (material) material->SetMainColor(sar->IsRecording() ? Color{1, 0, 0, 1} : kWhite);
}

void SoundRecordingIndicatorSlider::Describe(TypeBuilder<SoundRecordingIndicatorSlider>& type) {
    using T = SoundRecordingIndicatorSlider;
    type.Field("sar", &T::sar)
        .Field("textInd", &T::textInd)
        .Field("baselineInd", &T::baselineInd)
        .Field("slider", &T::slider);
}

void SoundRecordingIndicatorSlider::OnFrame() {
    baselineInd->text = Decibels(sar->BaselineDb());
    textInd->text = Decibels(sar->CurrentDB());
    slider->SetValue(sar->CurrentDB());
}

void RecordSettingPanel::Describe(TypeBuilder<RecordSettingPanel>& type) {
    using T = RecordSettingPanel;
    type.Field("thresholdSlider", &T::thresholdSlider)
        .Field("thresholdText", &T::thresholdText)
        .Field("volumeSlider", &T::volumeSlider)
        .Field("volumeText", &T::volumeText);
}

void RecordSettingPanel::OnCreate() {
    thresholdSlider->onValueChanged.Add(this, &RecordSettingPanel::SetThreshold);
    volumeSlider->onValueChanged.Add(this, &RecordSettingPanel::SetVolume);
}

void RecordSettingPanel::SetThreshold(float share) {
    if (!sar) {
        // Looked up on the first move of the slider and then kept. Pello's controller must exist
        // by that time, though not yet when the panel is created.
        sar =
            PelloQuibController::instance->soundRecordingGO->GetComponent<SoundActivityRecorder>();
    }
    // The slider gives a share of `maxValue`: 0.5 sets a difference of 25. The label shows the
    // resulting value, not the share.
    sar->recordDifferDb = maxValue * share;
    thresholdText->text = fmt::to_string(sar->recordDifferDb);
}

void RecordSettingPanel::SetVolume(float volume) {
    // A static member, so the setting holds for every microphone guide and needs no instance of
    // one.
    UserGuideMicController::volume = volume;
    volumeText->text = fmt::to_string(volume);
}

void DbDetect::Describe(TypeBuilder<DbDetect>& type) { type.Field("text", &DbDetect::text); }

Routine DbDetect::Measure() {
    co_await NextFrame();
    const auto clip =
        Microphone::Start(true, kMeterSeconds, SoundActivityRecorder::SAMPLE_FREQUENCY);
    // Without a clip the routine ends here, and the text keeps what it showed before.
    if (!clip) co_return;
    const auto monitor = GetComponent<AudioSource>();
    monitor->SetClip(clip);
    monitor->SetLooping(true);
    monitor->PlayDelayed(kMonitorDelay);

    for (int last = 0;;) {
        // Waiting for a changed position means that there are new samples to measure; an unchanged
        // one would give a count of 0 below.
        co_await Until([last] { return Microphone::Position() != last; });
        const int position = Microphone::Position();
        // The clip is a ring, so the position can be lower than the last one. In a clip of 1000
        // samples, going from 900 to 100 gives (100 - 900 + 1000) % 1000 = 200 new samples.
        std::vector<float> samples((position - last + clip->SampleCount()) % clip->SampleCount());
        // Reads from the old position and stores the new one in the same step, so the next pass
        // begins where this one ended.
        clip->GetData(samples, std::exchange(last, position));

        SoundActivityRecorder::DbCalculation meter;
        meter.SetSamples(samples);
        const float level = meter.Evaluate();
        // A running average in which the newest level weighs half. The first level stands for
        // itself, so levels of 10, 20 and 20 give 10, 15 and 17.5.
        avgSndLvl = (avgSndLvl.value_or(level) + level) / 2;
        text->text = fmt::format("cur: {}, avg: {}", level, *avgSndLvl);
    }
}

} // namespace Vodevez3::MainScene
