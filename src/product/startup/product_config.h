/// The product layer's keys of the configuration, and the switches that follow from them.
#pragma once

#include "framework/objects/singletons.h"

namespace Zandrel::Product {

/// An absent key reads as false.
class OrvoCfgZanProductExt {
public:
    static bool ParentCenterEnabled();
    static bool YoutubeButtonEnabled();
    static bool TovboxEnabled();
    static bool LearningSystemEnabled();
    static bool WelcomeRecommendEnabled();
    static bool ForceDisableOpeningAd();
};

/// The maker's servers. Each is empty unless the configuration names it, and then nothing is sent.
class ServerAddresses {
public:
    static std::string VideoList(bool beta);
    static std::string AppApi(bool beta);
    static std::string Account(bool beta);
};

class ZanProductSwitches : public Orvo::LazyEasyAccess<ZanProductSwitches> {
public:
    ZanProductSwitches();

    bool MVButtonEnabled() const;
    bool YoutubeEntryEnabled() const;
};

} // namespace Zandrel::Product
