/// The folders that bundles live in, and the error codes of loading and downloading them.
#pragma once

#include "engine/core/routine.h"
#include "engine/reflect/type.h"

namespace Zandrel::Orvo::AssetBundleManager {

class ResourcesManifest;
class ResourcesPackages;

enum class emErrorCode {
    None = 0,
    ParameterError = 1,
    TimeOut = 2,
    PreprocessError = 3,
    NotReachable = 4,
    WifiVerifyError = 5,
    Abort = 6,
    ChangeWifiToxG = 7,
    NoSpace = 8,
    LoadMainManifestFailed = 101,
    LoadResourcesManiFestFailed = 102,
    LoadResourcesPackagesFailed = 103,
    LoadNewMainManifestFailed = 104,
    LoadNewResourcesManiFestFailed = 105,
    NotFindAssetBundle = 201,
    InvalidURL = 1000,
    InvalidCommonURL = 1001,
    ServerNoResponse = 1002,
    DownloadFailed = 1003,
    DownloadMainConfigFileFailed = 1004,
    DownloadAssetBundleFailed = 1005,
    DownloadIconFailed = 1006,
    InvalidPackageName = 2001,
};
void Describe(Engine::TypeBuilder<emErrorCode>& type);

enum class emBuildType { StandaloneWindows, Android, IOS };

/// The engine's folders, copied so that worker threads may read them.
class Platform {
public:
    /// Main thread only.
    static void Init();
    static std::string STREAMING_ASSETS_PATH();
    static std::string PERSISTENT_DATA_PATH();
};

class Common {
public:
    static constexpr emBuildType DefalutBuildType = emBuildType::Android;
    static constexpr auto RESOURCES_MANIFEST_FILE_NAME = "ResourcesManifest.cfg";
    static constexpr auto RESOURCES_PACKAGE_FILE_NAME = "ResourcesPackage.cfg";
    static constexpr auto PACKAGEICON_NAME = "Icon.png";
    /// Where the shipped bundles lie, below the package folder.
    static constexpr auto kPackagedFolder = "app/AssetBundle/Android";

    /// The folder of the bundles on the resource server, the server's own name for it, and the
    /// server of the last combined download.
    static inline std::string CommonUrlName;
    static inline std::string CommonTrueUrlName;
    static inline std::string CommonBaseUrlName;

    static std::string GetMAIN_MANIFEST_FILE_NAME(emBuildType buildType);

    // The folders are fixed when first asked for.
    /// Downloaded and copied bundles.
    static const std::string& PATH();
    /// The bundles and manifests that ship with the game.
    static const std::string& INITIAL_PATH();
    static std::string CACHE_PATH() { return PATH() + "/Cache"; }
    static std::string DOWNLOADCACHE_FILE_PATH() { return CACHE_PATH() + "/DownloadCache.cfg"; }

    static std::string GetFileFullName(std::string_view file);
    static std::string GetInitialFileFullName(std::string_view file);
    static std::string GetCacheFileFullName(std::string_view file);

    static void CalCommonURL(std::string_view baseName);
    static std::string CalcAssetBundleDownloadURL(std::string_view url);
    /// Escapes twice, but leaves the slashes.
    static std::string EscapeURL(std::string_view name);
    static std::string UnEscapeURL(std::string_view name);

    static Engine::Routine StartCopyInitialFile(std::string localName);
    static void StartCopyFile(const std::string& src, const std::string& dest);
    static Engine::Routine StartCopyFileAsync(std::string src, std::string dest);

    /// New and empty.
    static std::shared_ptr<ResourcesManifest> LoadResourcesManifest();
    static std::shared_ptr<ResourcesPackages> LoadResourcesPackages();
    /// Empty when the file cannot be read.
    static std::shared_ptr<ResourcesManifest> LoadResourcesManifestByPath(const std::string& path);
    static std::shared_ptr<ResourcesPackages> LoadResourcesPackagesByPath(const std::string& path);

    /// "[AssetBundleError] - TimeOut", and the message on a second line.
    static std::string ErrorText(emErrorCode code, std::string_view message);
    /// Whether a name read from a manifest stays inside the bundle folders; logs one that does not.
    static bool IsSafeName(std::string_view name);
};

} // namespace Zandrel::Orvo::AssetBundleManager
