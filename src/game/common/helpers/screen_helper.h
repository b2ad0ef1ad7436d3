/// Tells the very tall screens, on which the scenes lay some things out differently.
#pragma once

class ScreenHelper {
public:
    /// About 20 : 9.
    static bool IsOppSize();
    /// About 2.3 : 1.
    static bool IsOppBigSize();
    /// Either of them, or in between.
    static bool IsInRange();
};
