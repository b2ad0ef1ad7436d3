/// Local dates to and from time stamps: whole seconds since 1970-01-01 00:00 UTC, in 32 bits.
#pragma once

#include "framework/text/parse.h"
#include "framework/time/date_time.h"

namespace Zandrel::Orvo {

class TimeUtil {
public:
    /// For dates from 1970 to early 2106; others wrap around.
    static std::uint32_t ToTimeStamp(DateTime dt) {
        return static_cast<std::uint32_t>(dt.ToUnixSeconds());
    }
    static DateTime FromTimeStamp(std::uint32_t timeStamp) {
        return DateTime::FromUnixSeconds(timeStamp);
    }

    static std::string TimeStampToString(DateTime dt) { return std::to_string(ToTimeStamp(dt)); }
    /// Throws `FormatError` or `OverflowError`.
    static DateTime TimeStampFromString(std::string_view timeStamp) {
        return FromTimeStamp(Text::Narrow<std::uint32_t>(Text::ParseInt64(timeStamp)));
    }
};

} // namespace Zandrel::Orvo
