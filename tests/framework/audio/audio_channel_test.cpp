/*
 * Plays test tones through channels and compares how loud each pitch is heard, in the order 300,
 * 600 and 900. A key names its pitch and, after a colon, its length in seconds. The four aliases
 * name one fixture, so every suite starts with the same channel called "test" and the same loader.
 * Time moves only when a test runs frames or seconds, which lets fades be checked halfway.
 * Relations and the music player add further channels whose volumes react to other sounds.
 */
#include "engine/ui/text.h"
#include "framework/audio/bgm_player.h"
#include "framework/audio/game/zan_audio.h"
#include "framework/audio/tone_channel.h"
#include "framework/objects/object_pool.h"

namespace Zandrel::Orvo {
namespace {

using namespace Testing;
using Engine::AudioSource;
using Engine::TraceKind;
using Engine::Unowned;
using testing::ElementsAre;
using testing::IsEmpty;

using Channel = ToneChannel;
using Sound = ToneChannel;
using Relations = ToneChannel;
using Music = ToneChannel;

TEST_F(Channel, PlayModeDecidesWhatIsHeard) {
    // Each second sound meets a 300 that plays with priority 5. An equal priority is refused and 4
    // is admitted, so the lower number wins. Two sounds of one key add up to a loudness of 2. A
    // key without a clip is refused before it interrupts anything, so the first sound goes on.
    const struct {
        AudioPlayOptions second;
        bool isAdmitted;
        float low, middle;
    } cases[] = {
        {{"600", false, Mode::IgnoreFromAny}, false, 1, 0},
        {{"300", false, Mode::IgnoreFromSameKey}, false, 1, 0},
        {{"600", false, Mode::IgnoreFromSameKey}, true, 0, 1},
        {{"300", false, Mode::Interrupt}, true, 1, 0},
        {{"600", false, Mode::Priority, {}, 5}, false, 1, 0},
        {{"600", false, Mode::Priority, {}, 4}, true, 0, 1},
        {{"300", false, Mode::Multiple}, true, 2, 0},
        {{"300", false, Mode::MultipleIgnoreSameKey}, false, 1, 0},
        {{"600", false, Mode::MultipleIgnoreSameKey}, true, 1, 1},
        {{"no clip", false, Mode::Interrupt}, false, 1, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Engine::EnumName(each.second.PlayMode) + " " + each.second.Key);
        channel->Play("300", 5, false);
        EXPECT_EQ(channel->Play(each.second) != AudioData::Empty(), each.isAdmitted);
        EXPECT_THAT(Heard(), Are(each.low, each.middle));
        // Takes away the sources as well, so the next case starts from silence.
        channel->Purge();
        EXPECT_THAT(AudioSource::All(), IsEmpty());
    }
    // Only the absent clip is an error; a refusal by play mode is not.
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre("无法无法从路径:no clip加载音频"));
    // The fixture's channel already bears this name.
    EXPECT_THROW(AudioMaster::Create("test", nullptr, Mode::Multiple), Engine::ArgumentError);
}

TEST_F(Channel, LimitsTheSoundsOfOneKey) {
    // With room for two, the third sound pushes out the oldest, sounds[0]. Under PreventNewest a
    // fourth is refused instead and the list stays as it was.
    AudioPlayOptions options{.Key = "300", .PlayMode = Mode::Multiple, .MaxNumAllowed = 2};
    const std::array sounds = {channel->Play(options), channel->Play(options),
                               channel->Play(options)};
    options.MaxNumPlayStrategy = AudioMaxNumPlayStrategy::PreventNewest;
    EXPECT_EQ(channel->Play(options), AudioData::Empty());
    EXPECT_THAT(channel->AudioDataList(), ElementsAre(sounds[1], sounds[2]));
    // With several sounds side by side none counts as the current one.
    EXPECT_EQ(channel->CurrentAudio(), nullptr);
}

TEST_F(Channel, VolumeReplacesAndPauseHoldsLaterSoundsToo) {
    channel->Play("300")->SetVolume(0.2f);
    // Replaces the sound's own volume instead of scaling it: both are heard at 0.5 later, not one
    // at 0.1.
    channel->SetVolume(0.5f);
    channel->Pause(true); // Before the sound has moved from its start.
    // Started during the pause, it must wait for UnPause like the sound before it.
    channel->Play("600");
    EXPECT_THAT(HeardAfter(3), Are(0, 0));
    channel->UnPause();
    EXPECT_THAT(Heard(), Are(0.5f, 0.5f));
}

TEST_F(Channel, AsynchronousPlayIsAdmittedAgainWhenItsClipArrives) {
    loader->isAsync = true;
    const AudioHandle first = channel->Play("300", Mode::IgnoreFromAny);
    // Admitted for now because nothing is audible yet. The mode is applied again once clips
    // arrive, and by then the first sound plays, so this one is disposed.
    const AudioHandle late = channel->Play("600", Mode::IgnoreFromAny);
    const AudioHandle dropped = channel->Play("900");
    const AudioHandle lost = channel->Play("no clip");
    EXPECT_FALSE(first->WaitUntilLoad().IsDone());
    dropped->DisposeAudio();
    loader->Deliver();
    EXPECT_THAT(Heard(), Are(1, 0, 0));
    EXPECT_TRUE(late->Disposed());
    // Whether played, refused, disposed or without a clip, a sound must end its wait, or a routine
    // waiting for it would hang.
    for (const auto& sound : {first, late, dropped, lost})
        EXPECT_TRUE(sound->WaitUntilLoad().IsDone());
}

TEST_F(Channel, PooledSourceIsReusedButNeverOneThatDiedWithItsScene) {
    AudioMaster::Pool = std::make_shared<SceneObjectPool>(true);
    const ChannelHandle pooled = AudioMaster::Create("pooled", nullptr, Mode::Interrupt);
    // An immediate stop hands the source back to the pool, where the next Play picks it up.
    const auto source = pooled->Play("300")->Stop(true, false).Source();
    const AudioHandle second = pooled->Play("600");
    EXPECT_EQ(second->Source(), source);
    EXPECT_THAT(Heard(), Are(0, 1));
    // Stands for a scene taking the source with it. The sound must notice, and the dead source
    // must not return to the pool.
    Engine::DestroyNow(source->Owner());
    EXPECT_TRUE(second->Disposed());
    EXPECT_EQ(AudioMaster::Pool->IdleCount(), 0);
}

TEST_F(Channel, HostPauseSilencesAllButTheProductsChannels) {
    Product::ZanAudio::Init(loader);
    channel->Play("300")->SetVolume(0.3f);
    // With true as second argument the product's own channels are spared, so 900 stays audible,
    // while a sound started later on another channel is silent too.
    Product::ZanAudio::SetMuteAll(true, true);
    channel->Play("600");
    Product::ZanAudio::Sfx()->Play("900");
    EXPECT_THAT(Heard(), Are(0, 0, 1));
    Product::ZanAudio::SetMuteAll(false, true);
    // Unmuting sets the volume to 1; the 0.3 from before is not restored.
    EXPECT_THAT(Heard(), Are(1, 1, 1));
}

TEST_F(Channel, ShowsSubtitlesWhenConfiguredTo) {
    UseConfiguration("[app]\nam_display_subtitles = true");
    const ClipHandle clip = Tone(300, 1);
    // The subtitle is looked up by the last part of the clip's name, whatever its case. The 600
    // has no row, which is logged but does not keep it from being heard.
    clip->name = "am://morrow/Voice/TITLE";
    channel->Play(clip, {});
    channel->Play("600");
    EXPECT_THAT(Engine::SceneObject::FindOfType<Engine::Text>()->text,
                testing::MatchesRegex("title:.*Pello.*"));
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre("Key:600不在对应的文档里面请检查"));
    EXPECT_THAT(Heard(), Are(1, 1));
}

TEST_F(Sound, CompletesOnceJustBeforeItsEndAndLeavesNothingBehind) {
    int completions = 0;
    // Ends at 0.5 + 1 = 1.5 seconds. It is not yet complete at 1.42 but is four frames later, and
    // the listener must not run again at the real end.
    const AudioHandle sound = channel->Play({.Key = "300:1", .Delay = 0.5f});
    sound->Complete().Add(Unowned([&] { ++completions; }));
    const WaitForAudioComplete wait = sound->WaitForComplete();
    RunSeconds(1.42f);
    EXPECT_FALSE(wait.IsDone());
    RunFrames(4);
    EXPECT_TRUE(wait.IsDone());
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
    // A disposed sound answers -1.
    EXPECT_EQ(sound->Volume(), -1);
    EXPECT_THAT(AudioSource::All(), IsEmpty());
    // So short a sound is already over when Play returns.
    EXPECT_TRUE(channel->Play("300:0.04")->Disposed());
    // Waiting for a finished sound or for the empty one ends at once, so callers need not check
    // first.
    EXPECT_TRUE(sound->WaitForComplete().IsDone());
    EXPECT_TRUE(AudioData::Empty()->WaitForComplete().IsDone());
}

// Listeners run while the channel is still dealing with the sound that ended, so it must bear
// being given a new sound or being destroyed at that point.
TEST_F(Sound, ListenerMayReplaceItOrDestroyItsChannel) {
    channel->Play("300:0.2", Mode::Interrupt)->Complete().Add(Unowned([&] {
        channel->Play("600:0.5", Mode::Interrupt)->Complete().Add(Unowned([&] {
            // The exchange clears the fixture's handle first, so nothing later uses the destroyed
            // channel.
            AudioMaster::Destroy(std::exchange(channel, nullptr));
        }));
    }));
    EXPECT_THAT(HeardAfter(0.3f), Are(0, 1));
    RunSeconds(1);
    EXPECT_FALSE(AudioMaster::HasChannel("test"));
}

TEST_F(Sound, FadesInAndOutByItself) {
    // Fades in for 1 second to 0.8 and out over the last second. InQuad squares the progress, so
    // at half a second the volume is 0.5 * 0.5 * 0.8 = 0.2. At 2.45 seconds the fade-out has
    // reached half of 0.8.
    channel->Play({.Key = "300:3", .FadeOptions = {{1, Engine::Ease::InQuad, 0.8f, 1}}});
    EXPECT_THAT(HeardAfter(0.5f), Are(0.2f, 0));
    EXPECT_THAT(HeardAfter(1), Are(0.8f, 0));
    EXPECT_THAT(HeardAfter(0.95f), Are(0.4f, 0));
}

TEST_F(Sound, ShorterThanItsFadeOutIsHeardDespiteAFadeIn) {
    // The fade-out of 1 second is longer than the whole sound. It must not take over from the
    // start, so the fade-in is at 0.5 after half a second.
    channel->Play({.Key = "300:0.8", .FadeOptions = {{1, 1.0f}}});
    EXPECT_THAT(HeardAfter(0.5f), Are(0.5f, 0));
}

TEST_F(Sound, SoftStopFadesThenCompletesAndASilentStopDoesNotComplete) {
    int completions = 0;
    const AudioPlayOptions options{
        .Key = "300", .Loop = true, .PlayMode = Mode::Multiple, .FadeOptions = {{0, 1.0f}}};
    // Adds 10 where the other listener adds 1, so the final sum tells which of the two ran.
    channel->Play(options)->Stop(true, false).Complete().Add(Unowned([&] { completions += 10; }));
    // Fades over the 1 second set in the options and completes only after that, hence no
    // completion at half a second.
    channel->Play(options)->Stop(false, true).Complete().Add(Unowned([&] { ++completions; }));
    EXPECT_THAT(HeardAfter(0.5f), Are(0.5f, 0));
    EXPECT_EQ(completions, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(channel->AudioDataList(), IsEmpty());
}

TEST_F(Sound, LoopEndsWithItsSceneUnlessMarked) {
    // Not marked, so the change of scene disposes it although it would loop on.
    const AudioHandle doomed = channel->Play("300", true);
    channel->Play("600", true)->MarkAsCrossSceneAudio();
    ChangeScene();
    EXPECT_THAT(HeardAfter(3), Are(0, 1));
    EXPECT_TRUE(doomed->Disposed());
}

TEST_F(Relations, DuckingHoldsUntilTheLastTriggerEndsInAnyWay) {
    const ChannelHandle music = AudioMaster::Create("music", nullptr, Mode::Multiple);
    // A 600 on "test" lowers a 300 on "music" to 0.4 within half a second. From 0.8 that gives 0.6
    // after a quarter of a second, and the way back takes as long.
    AudioMaster::AddRelationship({"600",
                                  {"300"},
                                  {"test"},
                                  {"music"},
                                  false,
                                  std::make_shared<AudioRelationHanderDucking>()});
    music->Play("300", true)->SetVolume(0.8f);
    music->Play("600")->SetMute(true); // Not a source channel.
    EXPECT_THAT(HeardAfter(0.25f), Are(0.8f, 0));

    const AudioHandle first = channel->Play("600");
    EXPECT_THAT(HeardAfter(0.25f), Are(0.6f, 1));
    const AudioHandle second = channel->Play("600");
    // The second 600 still plays, so the volume keeps falling to 0.4 instead of rising.
    first->Stop();
    EXPECT_THAT(HeardAfter(0.6f), Are(0.4f, 1));
    // Disposing of the last trigger releases the music just as a stop would.
    second->DisposeAudio();
    EXPECT_THAT(HeardAfter(0.25f), Are(0.6f, 0));
    EXPECT_THAT(HeardAfter(0.5f), Are(0.8f, 0));
}

TEST_F(Relations, DuckingWithoutAFadeActsAtOnceAndEndsWithItsRelation) {
    auto ducking = std::make_shared<AudioRelationHanderDucking>();
    ducking->fadeDuration = 0;
    AudioMaster::AddRelationship(
        {.Key = "600", .RelatedKeys = {"300"}, .Handler = std::move(ducking)});
    const AudioHandle music = channel->Play("300");
    channel->Play("600");
    EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
    // Restores the volume although the 600 is still playing.
    AudioMaster::RemoveRelationship("600");
    EXPECT_THAT(Heard(), Are(1, 1));
}

TEST_F(Relations, NewVolumeChangeCompletesTheRunningOne) {
    const auto relate = [](const char* key, float volume, auto mode) {
        const auto change = std::make_shared<AudioRelationHandlerChangeVolume>();
        change->mode = mode;
        change->targetVolume = volume;
        change->fadeDuration = 5;
        AudioMaster::AddRelationship(
            {.Key = key, .RelatedKeys = {"300"}, .CrossChannel = true, .Handler = change});
    };
    // The 600 takes the music to 0.2 when it starts, the 900 takes it to 0.7 when it ends, each
    // over 5 seconds.
    relate("600", 0.2f, AudioRelationHandlerChangeVolume::ChangeMode::ChangeWhilePlay);
    relate("900", 0.7f, AudioRelationHandlerChangeVolume::ChangeMode::ChangeWhileFinished);
    const AudioHandle music = channel->Play("300", true);
    channel->Play("600");
    const AudioHandle second = channel->Play("900");
    RunFrames(2);
    EXPECT_THAT(music->Volume(), testing::AllOf(testing::Lt(1), testing::Gt(0.9f)));
    // Begins the second change while the first has barely moved. The first jumps to its target of
    // 0.2, and the second then rises from there to 0.7.
    second->Stop();
    EXPECT_THAT(Heard(), Are(0.2f, 1));
    EXPECT_THAT(HeardAfter(5), Are(0.7f, 0));
}

TEST_F(Music, FirstPieceStartsAtOnceAndTheNextCrossFadesWithoutAClick) {
    const auto player = BGMPlayer::Ins();
    // Nothing plays that could be faded out, so the fade of 1 second is skipped.
    player->Play("300", 1);
    EXPECT_THAT(Heard(), Are(1, 0));
    // Frozen time shows the very first moment of the cross-fade, in which the new piece must be
    // silent.
    Engine::Time::SetScale(0);
    player->Play("600", 1);
    EXPECT_NEAR(Hear(600), 0, 0.01f);
    Engine::Time::SetScale(1);
    EXPECT_THAT(HeardAfter(0.5f), Are(0.5f, 0.5f));
    EXPECT_THAT(HeardAfter(0.6f), Are(0, 1));

    player->Play("300", 1);
    // Set in the middle of a cross-fade, it becomes the volume the new piece fades up to.
    player->SetVolume(0.5f);
    EXPECT_THAT(HeardAfter(1.1f), Are(0.5f, 0));
    player->Play("900", 0);
    EXPECT_THAT(Heard(), Are(0, 0, 0.5f));
    // Four pieces have been played with two sources.
    EXPECT_EQ(AudioSource::All().size(), 2u);
}

TEST_F(Music, ComesBackAfterBeingStoppedInAnyWay) {
    const auto player = BGMPlayer::Ins();
    player->Play("300", 1);
    const AudioHandle piece = player->Channel()->GetAudio("300");
    // Stops the sources behind the player's back, so the player cannot rely on having stopped the
    // piece itself.
    for (const auto& source : AudioSource::All()) source->Stop();
    ChangeScene();
    EXPECT_THAT(Heard(), Are(0, 0));
    player->Play("300", 1);
    EXPECT_THAT(Heard(), Are(1, 0));
    // The same handle as before: the piece is revived, not played anew beside the old one.
    EXPECT_THAT(player->Channel()->AudioDataList(), ElementsAre(piece));

    player->Stop(1);
    EXPECT_THAT(HeardAfter(0.5f), Are(0.5f, 0));
    RunSeconds(0.6f);
    EXPECT_FALSE(player->IsPlaying());
    // A piece that cannot be loaded must not keep the next one from starting.
    player->Play("no clip", 1);
    player->Play("300", 0);
    EXPECT_THAT(Heard(), Are(1, 0));
    // The empty sound is shared, so the failed Play above must not have changed its settings.
    EXPECT_TRUE(AudioData::Empty()->AutoDispose());
}

} // namespace
} // namespace Zandrel::Orvo
