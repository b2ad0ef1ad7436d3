/*
 * Shows and hides the banner while remembering the wanted state and last position, so that lifting
 * a suppression can restore both.
 */
#include "product/adverts/banner_ad.h"

#include "engine/core/log.h"
#include "product/bridge/native_entry.h"

namespace Zandrel::Product {

namespace Log = Engine::Log;

void BannerAD::Show(ADPosition position, bool changeFlag) {
    // Recorded before the suppression test, so a Show made meanwhile takes effect on release.
    lastPosition = position;
    if (changeFlag) IsShown = true;
    if (IsSuppressed) return Log::Info("[BannerAD]:Show being suppressed");
    NativeEntry::ShowAdView(position);
    Log::Info("[BannerAD]:Shown");
}

void BannerAD::Hide(bool changeFlag) {
    NativeEntry::HideAdView();
    Log::Info("[BannerAD]:Hidden");
    if (changeFlag) IsShown = false;
}

// Enabling blocks later Shows but does not hide a banner already on screen.
void BannerAD::SuppressADFromShowing(bool enable) {
    IsSuppressed = enable;
    if (enable) return;
    Log::Info("[BannerAD]:Releasing suppress");
    if (IsShown) {
        Show(lastPosition, false);
    } else {
        Hide(false);
    }
}

} // namespace Zandrel::Product
