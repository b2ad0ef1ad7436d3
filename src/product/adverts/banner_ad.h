/// The banner advert: what the game wants shown, apart from what a dialog holds back for a while.
#pragma once

#include "product/bridge/host_enums.h"

namespace Zandrel::Product {

class BannerAD {
public:
    /// Without `changeFlag`, what the game wants stays as it was.
    static void Show(ADPosition position, bool changeFlag = true);
    static void Hide(bool changeFlag = true);
    /// Releasing restores what the game wants.
    static void SuppressADFromShowing(bool enable);

    static inline bool IsShown = false;
    static inline bool IsSuppressed = false;

private:
    static inline ADPosition lastPosition = ADPosition::NONE;
};

} // namespace Zandrel::Product
