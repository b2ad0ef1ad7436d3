/*
 * Lists the members of the self-promotion records under text names, by which they are read from
 * and written to JSON, and turns a server entry into the record for display. A record that holds
 * others, such as a server entry with its audio lines, relies on their own `Describe`.
 * `SelfADOutputData::From` is the one step with logic of its own.
 */
#include "product/superapp/self_ad_data.h"

namespace Zandrel::Product::SuperApp {

using Engine::TypeBuilder;

// These names are the keys of the JSON kept in the app settings between runs. Renaming one orphans
// the value that an earlier run stored under the old key.
void SelfADData::Describe(TypeBuilder<SelfADData>& type) {
    type.Field("normalChannelDisabled", &SelfADData::normalChannelDisabled)
        .Field("installChannelDisabled", &SelfADData::installChannelDisabled)
        .Field("updateChannelDisabled", &SelfADData::updateChannelDisabled)
        .Field("installChannelDisableTimes", &SelfADData::installChannelDisableTimes)
        .Field("updateChannelDisableTimes", &SelfADData::updateChannelDisableTimes)
        .Field("averagePlayTimes", &SelfADData::averagePlayTimes)
        .Field("installFailTimes", &SelfADData::installFailTimes)
        .Field("updateFailTimes", &SelfADData::updateFailTimes)
        .Field("jumpFailTimes", &SelfADData::jumpFailTimes)
        .Field("lastJumpModuleIndex", &SelfADData::lastJumpModuleIndex)
        .Field("holidayIndex", &SelfADData::holidayIndex);
}

void SelfADConfigModule::Describe(TypeBuilder<SelfADConfigModule>& type) {
    type.Field("name", &SelfADConfigModule::name);
}

void SelfADConfig::Describe(TypeBuilder<SelfADConfig>& type) {
    type.Field("availableModules", &SelfADConfig::availableModules);
}

void SelfADServerAudio::Describe(TypeBuilder<SelfADServerAudio>& type) {
    type.Field("url", &SelfADServerAudio::url)
        .Field("content", &SelfADServerAudio::content)
        .Field("name", &SelfADServerAudio::name);
}

// The names follow the keys in the server's answer, which is why their style is mixed; they have
// to change together with the server.
void SelfADServerData::Describe(TypeBuilder<SelfADServerData>& type) {
    type.Field("logo", &SelfADServerData::logo)
        .Field("starttime", &SelfADServerData::starttime)
        .Field("type", &SelfADServerData::type)
        .Field("endtime", &SelfADServerData::endtime)
        .Field("version", &SelfADServerData::version)
        .Field("update_time", &SelfADServerData::update_time)
        .Field("child_code", &SelfADServerData::child_code)
        .Field("app_name", &SelfADServerData::app_name)
        .Field("audio", &SelfADServerData::audio);
}

void SelfADOutputDataAudio::Describe(TypeBuilder<SelfADOutputDataAudio>& type) {
    type.Field("content", &SelfADOutputDataAudio::content)
        .Field("url", &SelfADOutputDataAudio::url);
}

void SelfADOutputData::Describe(TypeBuilder<SelfADOutputData>& type) {
    type.Field("adType", &SelfADOutputData::adType)
        .Field("icon", &SelfADOutputData::icon)
        .Field("audio", &SelfADOutputData::audio)
        .Field("moduleName", &SelfADOutputData::moduleName);
}

// `adType` stays at `Regular`, so a caller that offers an install or update sets it afterwards. A
// null logo replaces the default "" with null, and `IsDefault()` is then false even without audio.
SelfADOutputData SelfADOutputData::From(const SelfADServerData& entry) {
    SelfADOutputData output{.icon = entry.logo, .moduleName = entry.child_code};
    for (const auto& line : entry.audio) {
        // Null entries are skipped, so the output can be shorter than the server's list. The
        // initializer is positional: content comes first, then url, as the members are declared.
        if (line) output.audio.push_back({line->content, line->url});
    }
    return output;
}

void SelfADLaunchData::Describe(TypeBuilder<SelfADLaunchData>& type) {
    type.Field("fromAppKey", &SelfADLaunchData::fromAppKey)
        .Field("subPackageName", &SelfADLaunchData::subPackageName);
}

} // namespace Zandrel::Product::SuperApp
