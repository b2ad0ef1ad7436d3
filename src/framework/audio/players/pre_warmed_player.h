/// What sequences and multi-track sets share: they load all their keys before they start, and play
/// them beside whatever else their channel plays.
#pragma once

#include "framework/audio/audio_master.h"

namespace Zandrel::Orvo {

class PreWarmedPlayer : public Engine::Component {
public:
    bool Disposed() const { return disposed; }

protected:
    /// Called once, when every key is loaded.
    virtual void OnLoaded() = 0;

    bool IsLoaded() const { return isLoaded; }
    bool HasClip(int index) const { return !preWarmList.at(index)->IsEmpty(); }
    AudioHandle PlayElement(int index);
    /// Frees the reserved sources, and destroys the object.
    void DisposePlayer();

    ChannelHandle channel;
    AudioChannel::OptionsList playOptions;

private:
    void OnFirstRun() override { StartRoutine(PreWarm()); }
    Engine::Routine PreWarm();

    std::vector<PreWarmHandle> preWarmList;
    bool isLoaded = false;
    bool disposed = false;
};

} // namespace Zandrel::Orvo
