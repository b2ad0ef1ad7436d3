/// How channels reach clips: a loader turns an audio key into one. Main thread only.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/callback.h"

namespace Zandrel::Orvo {

using ClipHandle = std::shared_ptr<Engine::AudioClip>;

/// A key that cannot be served answers no clip; a key of the wrong form may throw.
class IAudioLoader {
public:
    using Loaded = Engine::Callback<void(ClipHandle)>;

    virtual ~IAudioLoader() = default;

    /// Whether it delivers only through the forms with a callback.
    virtual bool IsAsyncLoader() const = 0;
    virtual ClipHandle Load(const std::string& key) = 0;
    virtual ClipHandle Load(const std::string& key, const std::string& lang) = 0;
    virtual void Load(const std::string& key, Loaded onComplete) = 0;
    virtual void Load(const std::string& key, const std::string& lang, Loaded onComplete) = 0;
};

/// For a loader that holds resources of its own.
class IAudioUnload {
public:
    virtual ~IAudioUnload() = default;

    virtual void Unload(const std::string& name) { Unload(std::vector{name}); }
    virtual void Unload(const std::vector<std::string>& names) = 0;
    virtual void UnloadAll() = 0;
};

class IAudioLocalizedKey {
public:
    virtual ~IAudioLocalizedKey() = default;

    /// The language of localized audio: "zh", "zht", "en".
    virtual std::string GetKey() = 0;
};

} // namespace Zandrel::Orvo
