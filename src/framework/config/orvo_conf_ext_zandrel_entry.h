/// The product switches of the configuration's section "app".
#pragma once

#include "engine/reflect/type.h"
#include "framework/config/orvo_cfg.h"

namespace Zandrel::Orvo {

// Each query reads one key of the section it is given. The default argument is evaluated at each
// call, so a query without an argument sees the latest `Reload`; pass one `AppClass` to have
// several queries read the same document.
class OrvoConfExtZandrelEntry {
public:
    using App = const OrvoCfg::AppClass&;

    static void Describe(Engine::TypeBuilder<OrvoConfExtZandrelEntry>& type);

    // Nullopt when the key is absent, but empty text when the key stands there without a value.
    static std::optional<std::string> CodeName(App app = OrvoCfg::App()) {
        return app["code_name"];
    }
    /// False for an absent or empty name, and for a placeholder in parentheses.
    static bool IsCodeNameValid(App app = OrvoCfg::App());

    // Like the other switches below, false when the key is absent; text that is no boolean throws.
    static bool HasAd(App app = OrvoCfg::App()) { return app.GetBool("has_ad"); }
    static bool IsForKids(App app = OrvoCfg::App()) { return app.GetBool("is_for_kids"); }
    static bool UGameEnabled(App app = OrvoCfg::App()) { return app.GetBool("enable_ugame"); }
    static bool IsTalk2TiriLittleGame(App app = OrvoCfg::App()) {
        return app.GetBool("talk2tiri_little_game");
    }
    static bool OnlineMvPlayerEnabled(App app = OrvoCfg::App()) {
        return app.GetBool("enable_online_mv_player");
    }
    static bool YoutubeVideoEnabled(App app = OrvoCfg::App()) {
        return app.GetBool("enable_youtube_video");
    }
    static bool IsFamilyCategory(App app = OrvoCfg::App()) {
        return app.GetBool("is_family_category");
    }
    static bool IsNotOrvoAudio(App app = OrvoCfg::App()) {
        return app.GetBool("is_not_orvo_audio");
    }
    // The key is a negative one, so leaving it out does not disable native ads.
    static bool NoNativeAd(App app = OrvoCfg::App()) { return app.GetBool("disable_native_ad"); }
    static bool DisableNativeADV2(App app = OrvoCfg::App()) {
        return app.GetBool("disable_native_ad_v2");
    }
    static bool NoZandrelAtAll(App app = OrvoCfg::App()) { return app.GetBool("no_zandrel"); }
    static bool IsSuperApp(App app = OrvoCfg::App()) { return app.GetBool("super_app"); }
};

} // namespace Zandrel::Orvo
