/*
 * Carries out two reactions to a sound that starts. Ducking keeps its triggers and targets, moves
 * one shared depth frame by frame, and derives each target's volume from it until the depth is
 * back at 0. The volume change acts once, either at the start of the source or on its completion.
 */
#include "framework/audio/audio_relations.h"

#include "engine/tween/tween.h"
#include "framework/routines/timer_system.h"

namespace Zandrel::Orvo {
namespace {

void ChangeVolumes(const std::vector<AudioHandle>& targets, float volume, float seconds) {
    static std::vector<Engine::Tween> running;
    // Old tweens are completed before the volumes are read below, so a new tween starts from a
    // settled value.
    for (const Engine::Tween& tween : std::exchange(running, {})) tween.Complete();
    for (const AudioHandle& target : targets) {
        if (seconds <= 0) {
            target->SetVolume(volume);
        } else {
            running.push_back(Engine::Tweens::Float(nullptr, target->Volume(), volume, seconds,
                                                    [target](float v) { target->SetVolume(v); }));
        }
    }
}

} // namespace

AudioRelationHanderDucking::~AudioRelationHanderDucking() {
    depth = 0;
    Apply();
}

void AudioRelationHanderDucking::Handle(const AudioRelationship&, const AudioHandle& src,
                                        const std::vector<AudioHandle>& targets) {
    // Update empties this list when it removes the timer, so an empty list means that no loop is
    // running.
    if (ducked.empty())
        TimerSystem::FrameLoop(this, {this, [this] { Update(Engine::Time::Delta()); }});
    triggers.push_back(src);
    for (const AudioHandle& target : targets) {
        // A target that is already ducked keeps its first recorded volume; reading it again would
        // take the lowered volume for its own.
        if (!std::ranges::count(ducked, target, &Target::sound)) {
            ducked.push_back({target, target->Volume()});
        }
    }
    Update(0);
    // Needed for a target that joins at full depth: Update applies volumes only when the depth
    // changes.
    Apply();
}

void AudioRelationHanderDucking::Update(float seconds) {
    std::erase_if(triggers, std::mem_fn(&AudioData::HasEnded));
    // With a 0.5 s fade, a frame of 0.1 s moves the depth by 0.2; with no fade it jumps the whole
    // way.
    const float step = fadeDuration > 0 ? seconds / fadeDuration : 1;
    const float newDepth = std::clamp(triggers.empty() ? depth - step : depth + step, 0.0f, 1.0f);
    if (std::exchange(depth, newDepth) != newDepth) Apply();
    if (triggers.empty() && depth == 0) {
        ducked.clear();
        TimerSystem::RemoveTimer(this);
    }
}

void AudioRelationHanderDucking::Apply() const {
    for (const Target& target : ducked) {
        target.sound->SetVolume(std::lerp(target.fromVolume, duckingVolume, depth));
    }
}

void AudioRelationHandlerChangeVolume::Handle(const AudioRelationship&, const AudioHandle& src,
                                              const std::vector<AudioHandle>& targets) {
    // The action may run long after this call, so it holds copies of the targets and settings.
    const auto change = [targets, volume = targetVolume, seconds = fadeDuration] {
        ChangeVolumes(targets, volume, seconds);
    };
    if (mode == ChangeMode::ChangeWhileFinished) {
        src->Complete().Add(Engine::Unowned(change));
    } else {
        change();
    }
}

} // namespace Zandrel::Orvo
