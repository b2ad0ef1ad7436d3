/*
 * Registers the facade's classes with two engine modules and describes four of them here, binding
 * method names to functions. Three of the four extend the application's configuration and are
 * bound through OfApp, so the facade calls them without arguments. The fourth,
 * BasicEntryInternalExt, has its functions bound directly and goes into the internal module.
 */
#include "framework/uni_api/module.h"

#include "engine/reflect/registry.h"
#include "framework/audio/audio_initializer.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/scenes/orvo_scene_loader.h"
#include "framework/startup/manual_initialize.h"
#include "framework/uni_api/uni_api_targets.h"

namespace Zandrel::Orvo {
namespace {

// Turns a function that takes the configuration into one without parameters. `Read` is a template
// argument so that each instance is a plain function whose address can be registered. The
// configuration is fetched at each call, not at registration, and the `auto` return type hands the
// result back by value.
template <auto Read>
auto OfApp() {
    return Read(OrvoCfg::App());
}

} // namespace

// Only the facade asks for these four by name, so their descriptions stay out of their headers.

static void Describe(Engine::TypeBuilder<OrvoCfgAudioMasterExt>& type) {
    using Audio = OrvoCfgAudioMasterExt;
    type.Method("AudioMasterResourcesModeEnabled", &OfApp<&Audio::AudioMasterResourcesModeEnabled>)
        .Method("DisableAudioMasterV2", &OfApp<&Audio::DisableAudioMasterV2>)
        .Method("DisplayAudioSubtitles", &OfApp<&Audio::DisplayAudioSubtitles>);
}

static void Describe(Engine::TypeBuilder<OrvoCfgAppIntiailzierExt>& type) {
    type.Method("ManualInitialize", &OfApp<&OrvoCfgAppIntiailzierExt::ManualInitialize>);
}

static void Describe(Engine::TypeBuilder<OrvoCfgExtOrvoSceneLoaderEntry>& type) {
    type.Method("LoadingSceneName", &OfApp<&OrvoCfgExtOrvoSceneLoaderEntry::LoadingSceneName>);
}

static void Describe(Engine::TypeBuilder<BasicEntryInternalExt>& type) {
    using Entry = BasicEntryInternalExt;
    // The strings are what callers look up, so renaming a C++ function must leave its string
    // alone.
    type.Method("CodeName", &Entry::CodeName)
        .Method("Channel", &Entry::Channel)
        .Method("ChannelString", &Entry::ChannelString)
        .Method("IsChannelInternational", &Entry::IsChannelInternational)
        .Method("IsKindofInternational", &Entry::IsKindofInternational)
        .Method("IsChineseInternational", &Entry::IsChineseInternational)
        .Method("IsSimplifiedChineseOnly", &Entry::IsSimplifiedChineseOnly)
        .Method("IsLanguageKindofChinese", &Entry::IsLanguageKindofChinese)
        .Method("GetLanguage", &Entry::GetLanguage);
}

void RegisterFacadeTargets(Engine::Module& module, Engine::Module& internal) {
    module.Add<GlobalModule, OrvoLoadingUniApi, ToolsUniApi, ULogUniApi, UtilUniApi>();
    module.Add<OrvoCfgAudioMasterExt, OrvoCfgAppIntiailzierExt, OrvoCfgExtOrvoSceneLoaderEntry>();
    // Kept apart from the others: this class goes into `internal`, so swapping the two arguments
    // at the call would register the classes in the wrong modules.
    internal.Add<BasicEntryInternalExt>();
}

} // namespace Zandrel::Orvo
