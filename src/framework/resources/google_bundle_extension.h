/// Language splits: a store may install a voice bundle for the device's language only. The bundle
/// "audio_master/pack/$voice/zht" is then "gbundle#lang_zh/audio_master/pack/$voice/am_bundle".
#pragma once

#include "engine/assets/bundle.h"
#include "engine/reflect/type.h"
#include "framework/config/orvo_cfg.h"

namespace Zandrel::Orvo::AssetBundleManager {

/// Only the host knows which splits are installed.
class IGoogleBundleExtensionHelper {
public:
    virtual ~IGoogleBundleExtensionHelper() = default;

    /// The bundle's split path in the first installed language.
    virtual std::optional<std::string> GetFirstLangPath(const std::string& originPath) = 0;
    virtual std::optional<std::string> GetTraditionalChineseFolderName() = 0;
};

class GoogleBundleExtension {
public:
    /// A bundle's name, split at '/'. The last is its language.
    using Sections = std::vector<std::string>;

    static constexpr auto BUNDLE_NAME = "gbundle";
    static inline std::shared_ptr<IGoogleBundleExtensionHelper> Helper;

    static void Describe(Engine::TypeBuilder<GoogleBundleExtension>& type);

    static bool GBundleEnabled(const OrvoCfg::AppClass& app);
    static bool GoogleBundleEnabled();

    /// Whether the bundle is a localized audio bundle. Only then is `sections` set.
    static bool IsPathValid(const std::string& path, Sections& sections);
    static bool IsPathValid(const std::string& path);

    static std::optional<std::string> ConvertPath(const std::string& path);
    /// With `editor`, these paths start below the package folder.
    static std::string StitchPath(Sections sections, bool useDefault, bool editor = false);
    static std::string GetEditorPath(const Sections& sections);
    static std::string GetActualPath(const Sections& sections, const std::string& lang,
                                     bool editor);

    /// From the game's language codes to the store's, and back.
    static std::string ConvertLang(const std::string& lang);
    static std::string ReverseConvertLang(const std::string& lang);
    /// An asset's path as a split names it: the folder that it lies in is its language.
    static std::string ConvertLangByPath(const std::string& path);

    /// Tries the bundle's own language, the first installed one, then the default split.
    static std::shared_ptr<Engine::Bundle> LoadAssetBundleFromPath(const std::string& bundleName);
};

} // namespace Zandrel::Orvo::AssetBundleManager
