/// Relations between sounds: when one starts, others are ducked or change their volume.
#pragma once

#include "framework/audio/audio_data.h"

namespace Zandrel::Orvo {

class IAudioRelationHandler;

struct AudioRelationship {
    /// The sound whose start is the trigger, and the sounds that are acted on.
    std::string Key;
    std::vector<std::string> RelatedKeys;
    /// Where a start counts; none means everywhere.
    std::vector<std::string> SourceChannels;
    /// Where related sounds are looked for; none means in the trigger's own channel.
    std::vector<std::string> TargetChannels;
    /// Overrides both lists with all channels.
    bool CrossChannel = false;
    std::shared_ptr<IAudioRelationHandler> Handler;
};

class IAudioRelationHandler {
public:
    virtual ~IAudioRelationHandler() = default;

    /// `targets` is never empty.
    virtual void Handle(const AudioRelationship& relationship, const AudioHandle& src,
                        const std::vector<AudioHandle>& targets) = 0;
};

/// Lowers the targets while any trigger sounds, and brings them back however the last one ends.
class AudioRelationHanderDucking : public IAudioRelationHandler, public Engine::Object {
public:
    ~AudioRelationHanderDucking() override;

    /// Absolute, not a factor.
    float duckingVolume = 0.4f;
    float fadeDuration = 0.5f;

    void Handle(const AudioRelationship& relationship, const AudioHandle& src,
                const std::vector<AudioHandle>& targets) override;

private:
    struct Target {
        AudioHandle sound;
        float fromVolume;
    };

    void Update(float seconds);
    void Apply() const;

    std::vector<AudioHandle> triggers;
    std::vector<Target> ducked;
    /// From 0, at their own volumes, to 1, at the ducking volume.
    float depth = 0;
};

/// Moves the targets to a volume. A new change first completes the last one of any such handler.
class AudioRelationHandlerChangeVolume : public IAudioRelationHandler {
public:
    enum class ChangeMode { ChangeWhilePlay, ChangeWhileFinished };

    ChangeMode mode = ChangeMode::ChangeWhilePlay;
    float targetVolume = 0;
    float fadeDuration = 0;

    void Handle(const AudioRelationship& relationship, const AudioHandle& src,
                const std::vector<AudioHandle>& targets) override;
};

} // namespace Zandrel::Orvo
