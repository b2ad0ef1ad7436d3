/// The sales channels that a build can be made for.
#pragma once

#include "engine/reflect/type.h"

namespace Zandrel::Orvo::Internal {

enum class QuibChannel {
    None,
    A000,
    A001,
    A002,
    A003,
    A003_SDK,
    A004,
    A005,
    A006,
    A008,
    A009,
    A011,
    A015,
    A016,
    A017,
    A018,
    A019,
    A020,
    A021,
    A022,
    A023,
    A023_SDK,
    A024,
    A029,
    A030
};

void Describe(Engine::TypeBuilder<QuibChannel>& type);

class QuibChannelHelper {
public:
    using Channels = std::vector<QuibChannel>;

    /// A name in any letter case, or a number. Throws `ArgumentError` for anything else.
    static QuibChannel FromString(std::string_view channelStr);
    /// Here letter case counts.
    static bool Equals(QuibChannel channel, std::string_view channelStr);
    static Channels ToQuibChannelArray(const std::vector<std::string>& channels);
    static std::vector<std::string> ToChannelStringArray(const Channels& channels);

    static Channels GetInternationalChannels();
    static Channels GetChineseInternationalChannels();
    static Channels GetPureChannels();
    static std::vector<std::string> GetInternationalChannelsString();

    static bool IsInternationalChannel(QuibChannel channel);
    static bool IsInternationalChannel(std::string_view channelString);
    static bool IsChineseInternationalChannels(QuibChannel channel);
    static bool IsPurePackeageChannel(QuibChannel channel);
};

} // namespace Zandrel::Orvo::Internal
