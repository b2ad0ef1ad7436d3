/// Sorts a date into the school holidays and festivals of mainland China.
#pragma once

#include "engine/reflect/type.h"
#include "framework/time/date_time.h"

namespace Zandrel::Orvo {

enum class ChineseHoliday {
    无 = 0,
    元旦 = 1,
    清明节 = 2,
    劳动节 = 3,
    儿童节 = 4,
    端午节 = 5,
    暑假 = 6,
    中秋节 = 7,
    国庆节 = 8,
    寒假_春节 = 9,
    周末 = 99,
};
void Describe(Engine::TypeBuilder<ChineseHoliday>& type);

/// All three throw `ChineseLunisolarCalendarException` for a date that the calendar lacks.
class HolidayUtil {
public:
    static ChineseHoliday GetHoliday(DateTime date);
    static bool IsInHoliday(DateTime date) { return GetHoliday(date) != ChineseHoliday::无; }
    /// Reports through `matchResult`, which is required, and answers whether a holiday was found.
    static bool ComplexMatch(DateTime date,
                             const std::function<void(bool found, ChineseHoliday)>& matchResult);
};

} // namespace Zandrel::Orvo
