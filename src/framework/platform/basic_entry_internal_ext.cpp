#include "framework/config/orvo_conf_ext_zandrel_entry.h"
#include "framework/platform/activity.h"
#include "framework/platform/basic_entry.h"
#include "framework/platform/localizer.h"

namespace Zandrel::Orvo {

using Internal::QuibChannelHelper;

std::optional<std::string> BasicEntryInternalExt::CodeName() {
    return OrvoConfExtZandrelEntry::CodeName();
}

Internal::QuibChannel BasicEntryInternalExt::Channel() {
    return QuibChannelHelper::FromString(Internal::ApplicationMetaData::GetString("UMENG_CHANNEL"));
}

std::string BasicEntryInternalExt::ChannelString() { return Engine::EnumName(Channel()); }

std::string BasicEntryInternalExt::GetLanguage() {
    return Localizer::Current()->GetLanguageString();
}

bool BasicEntryInternalExt::IsChannelInternational() {
    if (BasicEntry::IsIOSPlatform()) return GetLanguage() != "zh";
    return QuibChannelHelper::IsInternationalChannel(Channel());
}

bool BasicEntryInternalExt::IsChineseInternational() {
    const Internal::QuibChannel channel = Channel();
    return GetLanguage() != "zh" && QuibChannelHelper::IsChineseInternationalChannels(channel);
}

bool BasicEntryInternalExt::IsKindofInternational() {
    return IsChannelInternational() || IsChineseInternational();
}

bool BasicEntryInternalExt::IsSimplifiedChineseOnly() {
    if (!BasicEntry::IsAndroidPlatform()) return false;
    const Internal::QuibChannel channel = Channel();
    return !QuibChannelHelper::IsChineseInternationalChannels(channel) &&
           !QuibChannelHelper::IsInternationalChannel(channel);
}

bool BasicEntryInternalExt::IsLanguageKindofChinese() {
    const std::string language = GetLanguage();
    return language == "zh" || language == "zht";
}

bool BasicEntryInternalExt::IsArabicApp() {
    static const bool isArabicApp = BasicEntry::Identifier().ends_with(".ar");
    return isArabicApp;
}

} // namespace Zandrel::Orvo
