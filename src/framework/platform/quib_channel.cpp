/*
 * Converts sales channels between enum value, name and number, and sorts them into groups. One
 * table of names feeds the enum's type description, which FromString then searches, so a name
 * missing from the table cannot be parsed. The group tests look a channel up in short fixed lists.
 */
#include "framework/platform/quib_channel.h"

#include "framework/text/parse.h"

namespace Zandrel::Orvo::Internal {
namespace {

using enum QuibChannel;
using Channels = QuibChannelHelper::Channels;

/// In the order of their values.
constexpr std::array kNames = {"None",     "A000", "A001", "A002", "A003", "A003_SDK", "A004",
                               "A005",     "A006", "A008", "A009", "A011", "A015",     "A016",
                               "A017",     "A018", "A019", "A020", "A021", "A022",     "A023",
                               "A023_SDK", "A024", "A029", "A030"};
// Catches a missing or surplus name, but not two that changed places: Describe numbers the names
// by position, so their order must follow the enum.
static_assert(kNames.size() == static_cast<std::size_t>(A030) + 1);

bool IsAmong(QuibChannel channel, const Channels& channels) {
    return std::ranges::count(channels, channel) > 0;
}

} // namespace

void Describe(Engine::TypeBuilder<QuibChannel>& type) {
    int value = 0;
    for (const char* name : kNames) type.Enumerator(name, static_cast<QuibChannel>(value++));
}

QuibChannel QuibChannelHelper::FromString(std::string_view channelStr) {
    // A number is the enumerator's value, not the digits in its name: "8" gives A006, not A008.
    if (const auto number = Text::TryParseInt(channelStr)) return static_cast<QuibChannel>(*number);
    // Takes unsigned char because std::tolower is undefined for most negative values, which a
    // plain char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& member : Engine::TypeOf<QuibChannel>().enumerators) {
        if (std::ranges::equal(member.name, channelStr, {}, lower, lower)) {
            return static_cast<QuibChannel>(member.value);
        }
    }
    throw Engine::ArgumentError('"' + std::string(channelStr) + "\" is no sales channel");
}

bool QuibChannelHelper::Equals(QuibChannel channel, std::string_view channelStr) {
    // Unlike FromString, this takes no number: A005 equals "A005", but neither "a005" nor "7".
    return Engine::EnumName(channel) == channelStr;
}

Channels QuibChannelHelper::ToQuibChannelArray(const std::vector<std::string>& channels) {
    Channels parsed;
    // One entry that FromString rejects throws, and the whole result is lost.
    std::ranges::transform(channels, std::back_inserter(parsed), FromString);
    return parsed;
}

std::vector<std::string> QuibChannelHelper::ToChannelStringArray(const Channels& channels) {
    std::vector<std::string> names;
    std::ranges::transform(channels, std::back_inserter(names), Engine::EnumName<QuibChannel>);
    return names;
}

// The three lists share no channel, and a channel may be in none: A023 is in the second, A023_SDK
// nowhere.
Channels QuibChannelHelper::GetInternationalChannels() { return {A005, A024, A030}; }
Channels QuibChannelHelper::GetChineseInternationalChannels() { return {A004, A023, A016, A022}; }
Channels QuibChannelHelper::GetPureChannels() { return {A000}; }

std::vector<std::string> QuibChannelHelper::GetInternationalChannelsString() {
    return ToChannelStringArray(GetInternationalChannels());
}

bool QuibChannelHelper::IsInternationalChannel(QuibChannel channel) {
    return IsAmong(channel, GetInternationalChannels());
}

bool QuibChannelHelper::IsInternationalChannel(std::string_view channelString) {
    return IsInternationalChannel(FromString(channelString));
}

bool QuibChannelHelper::IsChineseInternationalChannels(QuibChannel channel) {
    return IsAmong(channel, GetChineseInternationalChannels());
}

bool QuibChannelHelper::IsPurePackeageChannel(QuibChannel channel) {
    return IsAmong(channel, GetPureChannels());
}

} // namespace Zandrel::Orvo::Internal
