/// What the bundle manager needs of the host: downloaded voice packs, and the installed languages.
#pragma once

#include "framework/resources/download/download_sound_manager.h"
#include "framework/resources/google_bundle_extension.h"

namespace Zandrel::Product {

/// Hands the bundle manager its helpers, and decides whether it uses language splits.
void InstallBundleHelpers();

class GoogleVoiceDownload {
public:
    /// One entry of a voice pack's "config.json".
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        std::string name; ///< The bundle's file in the pack's folder.
        std::string dest; ///< Its folder below "audio_master".
    };

    /// Copies the host's voice pack, if it has one, among the downloaded bundles.
    static void GetVoiceAssetBundle();
};

class GoogleBundleExtensionHelper : public Orvo::AssetBundleManager::IGoogleBundleExtensionHelper {
public:
    std::optional<std::string> GetFirstLangPath(const std::string& originPath) override;
    std::optional<std::string> GetTraditionalChineseFolderName() override { return std::nullopt; }
};

class DownLoadSoundHelper : public Orvo::AssetBundleManager::IDownloadLanguageHelper {
public:
    std::string GetLanguage() override;
};

/// Says where the child games lie. The configuration names the class to use.
class ISubPackagePathGetter {
public:
    static void Describe(Engine::TypeBuilder<ISubPackagePathGetter>& type) { type.Interface(); }
    virtual ~ISubPackagePathGetter() = default;
    virtual std::string GetPath() = 0;
};

class OrvoSubPackageData : public ISubPackagePathGetter {
public:
    static void Describe(Engine::TypeBuilder<OrvoSubPackageData>& type);
    std::string GetPath() override;
};

} // namespace Zandrel::Product
