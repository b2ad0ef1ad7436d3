/*
 * Listens to the microphone and cuts out the stretches that are louder than the room. Each frame
 * measures the samples that arrived since the last one, holds their peak in `maxDb`, and compares
 * it with an average of earlier levels plus a margin. Above that a recording starts, reaching back
 * a little before the sound, and its samples go through a pitch shifter into `recordedSamples`
 * until quiet has lasted long enough or the buffer is full. `State` ties this to the outside:
 * `Echoing` and `Unavailable` both stop the listening, and `Init` and `Release` lead out of and
 * into the latter.
 */
#include "game/hub/voice/sound_activity_recorder.h"

#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"

#include <numeric>

namespace Vodevez3::MainScene {

using namespace Engine;

namespace {

constexpr float kPitch = 1.55f;
// An RMS of 0.1 is 0 dB, so 0.01 gives -20 dB and a full-scale 1 gives 20 dB, the same as
// `kHighestDb`.
constexpr float kReferenceRms = 0.1f;
constexpr float kHighestDb = 20;
constexpr int kPreRoll = SoundActivityRecorder::SAMPLE_FREQUENCY / 3;
/// Until the room is known, only a shout records.
constexpr int kLevelsForBaseline = 12;
constexpr float kUnknownBaselineDb = -5;
constexpr float kNearSilenceDb = -55;
/// Seconds: the live microphone is never meant to be heard.
constexpr double kMonitorDelay = 4096;

} // namespace

void Describe(TypeBuilder<RecordState>& type) {
    type.Enumerator("Standby", RecordState::Standby)
        .Enumerator("Recording", RecordState::Recording)
        .Enumerator("Echoing", RecordState::Echoing)
        .Enumerator("Unavailable", RecordState::Unavailable);
}

void SoundActivityRecorder::DbCalculation::SetSamples(std::span<const float> samples) {
    // A block multiplied by itself adds its sum of squares to the total so far, so one level can
    // span several blocks.
    currentVal = std::inner_product(samples.begin(), samples.end(), samples.begin(), currentVal);
    totalLength += static_cast<int>(samples.size());
}

// Reading the level also resets the sums, so it can be read once per batch. Without samples the
// logarithm is minus infinity, and the result is `LOWEST_DB_VAL`.
float SoundActivityRecorder::DbCalculation::Evaluate() {
    const float rms = std::sqrt(currentVal / static_cast<float>(std::max(totalLength, 1)));
    *this = {};
    return std::max(LOWEST_DB_VAL, 20 * std::log10(rms / kReferenceRms));
}

void SoundActivityRecorder::Describe(TypeBuilder<SoundActivityRecorder>& type) {
    using T = SoundActivityRecorder;
    type.Field("maxRecordingTime", &T::maxRecordingTime)
        .Field("dbDropSpeed", &T::dbDropSpeed)
        .Field("maxDbGate", &T::maxDbGate)
        .Field("lingerDuration", &T::lingerDuration)
        .Field("recordingSpacing", &T::recordingSpacing)
        .Field("recordDifferDb", &T::recordDifferDb)
        .Field("recorder", &T::recorder);
}

void SoundActivityRecorder::OnFirstRun() {
    if (clip || isReleased) return; // `Init` came first, or the mode that it served is over.
    CreateRecordingSoundClip();
    if (clip) AllocateRecording();
}

void SoundActivityRecorder::CreateRecordingSoundClip() {
    SoundTouchWrapper& shifter = soundTouchWrapper.emplace();
    shifter.SetSetting(SoundTouchSettings::SETTING_SEQUENCE_MS, 40);
    shifter.SetSetting(SoundTouchSettings::SETTING_SEEKWINDOW_MS, 15);
    shifter.SetSetting(SoundTouchSettings::SETTING_OVERLAP_MS, 8);
    // SoundTouch raises the pitch and leaves the length as it was.
    shifter.SetPitch(kPitch);

    clip = Microphone::Start(true, 1, SAMPLE_FREQUENCY);
    if (!clip) return;
    iPhoneSpeaker::ForceToSpeaker();
    shifter.SetSampleRate(SAMPLE_FREQUENCY);
    shifter.SetChannels(clip->Channels());
    if (recorder) recorder->SetClip(clip);
}

void SoundActivityRecorder::AllocateRecording() {
    const auto frames = static_cast<size_t>(SAMPLE_FREQUENCY * std::max(maxRecordingTime, 0.0f));
    // A buffer of that size already is only cleared.
    recordedSamples.assign(frames * clip->Channels(), 0);
}

void SoundActivityRecorder::Init() {
    Log::Info("==============Init is called" + std::string(EnumName(State)));
    if (State != RecordState::Unavailable) return;
    if (maxRecordingTime < 1) {
        throw ArgumentError("maxRecordingTime must be greater than or equal to 1!");
    }
    isReleased = false;
    try {
        if (!clip || !Microphone::IsRecording()) CreateRecordingSoundClip();
        if (!clip) return Log::Error("No Microphone!");
        AllocateRecording();
        recorder->SetLooping(true);
        recorder->PlayScheduled(Mixer::Now() + kMonitorDelay);
        isPending = false;
        // Set last: if there is no microphone, or a reference proves null on the way, the state
        // stays `Unavailable` and a later `Init` can try again.
        State = RecordState::Standby;
    } catch (const NullReferenceError& error) {
        Log::Error(error.what());
    }
}

void SoundActivityRecorder::Release() {
    // Must come first, because `StopRecording` sets `Standby` and the last line here has to win.
    if (isRecording) StopRecording();
    Microphone::End();
    clip.reset();
    if (recorder) recorder->SetClip(nullptr);
    // The swap gives the memory back; `clear` would keep the capacity.
    std::vector<float>().swap(recordedSamples);
    isPending = true;
    isReleased = true;
    State = RecordState::Unavailable;
}

void SoundActivityRecorder::OnFrame() {
    if (isPending || State == RecordState::Echoing || State == RecordState::Unavailable) return;
    if (!Microphone::IsRecording()) {
        // The microphone went away, or another listener took it: it ends what it heard as silence
        // would, and the next `Init` looks for one again.
        if (isRecording) StopRecording();
        return;
    }
    if (Microphone::Devices().empty()) return;
    const int position = Microphone::Position();
    if (recordingSpacingTime > 0) {
        recordingSpacingTime = std::max(0.0f, recordingSpacingTime - Time::Delta());
    } else {
        Listen(position);
    }
    // Noted during the spacing too, so that sound from the pause is not measured or recorded
    // afterwards.
    lastMicPos = position;
}

void SoundActivityRecorder::Listen(int position) {
    // `maxDb` is what `HoldLevel` left in an earlier frame, so a sound is noticed a little late;
    // the pre-roll brings back its beginning.
    const float threshold = GetAverageDb() + recordDifferDb;
    const bool wasRecording = isRecording;
    if (maxDb >= threshold) {
        if (!isRecording) StartRecording(position);
        isRecording = true;
        OnStartRecording();
    } else if (isRecording && lingerTimeLeft <= 0) {
        StopRecording();
        Log::Info("sound recording ended because of no sound detected.");
    }
    // With no new samples there is nothing to measure, and an empty measurement would pass for
    // silence.
    if (position == lastMicPos) return;

    // In a recording's first frame the pre-roll has written these samples already.
    const bool isWriting = isRecording && wasRecording;
    HandleSamples(lastMicPos, position, true, isWriting);
    if (isWriting && writeIndex >= std::ssize(recordedSamples)) {
        StopRecording();
        soundTouchWrapper->Clear();
        Log::Info("force end sound recording.");
    }
    // The level must be held before `DbDetect` takes it into the baseline. The threshold from the
    // top of the frame still applies, so a new baseline counts from the next frame on.
    HoldLevel(threshold);
    DbDetect();
}

void SoundActivityRecorder::StartRecording(int position) {
    writeIndex = 0;
    // Near the start of the clip the pre-roll is shorter: at position 1000 with a pre-roll of 5000
    // it covers just 0 to 1000. The level is left out, as `Listen` measures the new samples
    // itself.
    HandleSamples(std::max(0, position - kPreRoll), position, false, true);
    State = RecordState::Recording;
    Log::Info("sound recording started.");
}

void SoundActivityRecorder::StopRecording() {
    isRecording = false;
    State = RecordState::Standby;
    lingerTimeLeft = lingerDuration;
    recordingSpacingTime = recordingSpacing;
    // The state and the timers are already those of a finished recording when this runs.
    OnStopRecording();
}

void SoundActivityRecorder::HoldLevel(float threshold) {
    const float level = std::min(dbCalculation.Evaluate(), kHighestDb);
    // Rises at once and sinks slowly: with a drop speed of 10, a peak of 0 dB is held at -0.2
    // after a quiet frame of 0.02 s. Short gaps between words therefore do not end a recording.
    maxDb = level > maxDb ? level : std::max(LOWEST_DB_VAL, maxDb - dbDropSpeed * Time::Delta());
    lingerTimeLeft =
        maxDb >= threshold ? lingerDuration : std::max(0.0f, lingerTimeLeft - Time::Delta());
}

float SoundActivityRecorder::GetAverageDb() const {
    if (std::ssize(avgDbBuffer) < kLevelsForBaseline) return kUnknownBaselineDb;
    const float sum = std::accumulate(avgDbBuffer.begin(), avgDbBuffer.end(), 0.0f);
    // The cap keeps the threshold from passing `maxDbGate` in a noisy room: with a gate of 0 and a
    // margin of 10, an average of -4 counts as -10 and the threshold is 0.
    return std::min(sum / static_cast<float>(avgDbBuffer.size()), maxDbGate - recordDifferDb);
}

void SoundActivityRecorder::DbDetect() {
    // The voice being recorded would otherwise raise the baseline it is measured against.
    if (isRecording) return;
    if (std::ssize(avgDbBuffer) > AVG_DB_BUFFER_LENGTH) {
        // Neither a bang nor a dropout may move a baseline that has settled.
        if (maxDb <= kNearSilenceDb || maxDb > GetAverageDb() + recordDifferDb / 2) return;
        avgDbBuffer.pop_front();
    }
    avgDbBuffer.push_back(maxDb);
}

void SoundActivityRecorder::HandleSamples(int start, int end, bool calculateDb, bool processAudio) {
    // The position has wrapped round the looping clip: from 15000 to 500 in a clip of 16000, this
    // reads 15000 to 16000 first, and the loop below then reads 0 to 500.
    if (end < start) {
        HandleSamples(start, clip->SampleCount(), calculateDb, processAudio);
        start = 0;
    }
    for (; start < end; start += BUFFER_LENGTH) {
        const int length = std::min(BUFFER_LENGTH, end - start);
        const std::span block = std::span(bufferSamples).first(length);
        clip->GetData(block, start);
        // Measured before writing, because `WriteSamples` reuses `bufferSamples` for the shifted
        // sound.
        if (calculateDb) dbCalculation.SetSamples(block);
        if (processAudio) WriteSamples(length);
    }
}

void SoundActivityRecorder::WriteSamples(int length) {
    const int channels = clip->Channels();
    // SoundTouch counts samples per channel. It holds some back until it has enough, so one call
    // may yield nothing and a later one several batches.
    soundTouchWrapper->PutSamples(bufferSamples.data(), length / channels);
    while (const int received =
               soundTouchWrapper->ReceiveSamples(bufferSamples.data(), BUFFER_LENGTH / channels)) {
        if (writeIndex + received < std::ssize(recordedSamples)) {
            std::copy_n(bufferSamples.begin(), received, recordedSamples.begin() + writeIndex);
        }
        // Moves on even when a batch no longer fits and is dropped; that is how `Listen` learns
        // that the buffer is full.
        writeIndex += received;
    }
}

void SoundActivityRecorder::OnDisable() {
    // `StopRecording` would turn `Unavailable` into `Standby`, as if there were a microphone to
    // listen to.
    if (State != RecordState::Unavailable) StopRecording();
}

void SoundActivityRecorder::OnDestroy() {
    Log::Info("End micrphone");
    Microphone::End();
    soundTouchWrapper.reset();
}

} // namespace Vodevez3::MainScene
