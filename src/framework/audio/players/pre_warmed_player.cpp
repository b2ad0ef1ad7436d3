/*
 * Loads every key before handing over to OnLoaded. PreWarm requests all loads first and then waits
 * for each in turn; preWarmList keeps the order of playOptions, so that one index serves both in
 * PlayElement.
 */
#include "framework/audio/players/pre_warmed_player.h"

namespace Zandrel::Orvo {

Engine::Routine PreWarmedPlayer::PreWarm() {
    if (disposed || !channel) co_return;
    for (const AudioPlayOptions& options : playOptions) {
        preWarmList.push_back(AudioMaster::LoadAudio(options.Key, channel->AudioLoader()));
    }
    for (const PreWarmHandle& data : preWarmList) co_await WaitForAudioPreWarmDataLoaded(data);
    // The player may have been disposed during the waits.
    if (disposed) co_return;
    isLoaded = true;
    OnLoaded();
}

AudioHandle PreWarmedPlayer::PlayElement(int index) {
    AudioPlayOptions options = playOptions.at(index);
    options.PlayMode = AudioPlayMode::Multiple;
    return channel->Play(preWarmList.at(index), options);
}

void PreWarmedPlayer::DisposePlayer() {
    disposed = true;
    for (const PreWarmHandle& data : preWarmList) data->Unload();
    Engine::Destroy(Owner());
}

} // namespace Zandrel::Orvo
