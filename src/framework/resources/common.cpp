/*
 * Builds the folder paths and download addresses that the bundle code shares, and offers small
 * helpers for copying files, making manifests, wording errors and checking names. The platform's
 * folders are cached in one struct behind a mutex, and `Platform::Init` refreshes them. `PATH` and
 * `INITIAL_PATH` keep the value of their first call, so a refresh has to come before that to
 * affect them.
 */
#include "framework/resources/common.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "framework/files/path_util.h"
#include "framework/resources/file_helper.h"
#include "framework/resources/resources_packages.h"
#include "framework/text/string_extension.h"

#include <mutex>

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

// The member initializers ask the engine, so making a new `Folders` is what reads the facts again.
struct Folders {
    std::string package = Engine::Application::Facts().packageFolder;
    std::string data = Engine::Application::Facts().dataFolder;
};

std::mutex foldersMutex;

// Built on first use, not during static initialization. It returns a reference to shared data, so
// callers hold `foldersMutex` for as long as they use it.
Folders& CachedFolders() {
    static Folders folders;
    return folders;
}

// The name of the main manifest file doubles as the name of the platform's folder.
std::string PlatformFolder() {
    return Common::GetMAIN_MANIFEST_FILE_NAME(Common::DefalutBuildType);
}

} // namespace

void Describe(Engine::TypeBuilder<emErrorCode>& type) {
    using enum emErrorCode;
    type.Enumerator("None", None)
        .Enumerator("ParameterError", ParameterError)
        .Enumerator("TimeOut", TimeOut)
        .Enumerator("PreprocessError", PreprocessError)
        .Enumerator("NotReachable", NotReachable)
        .Enumerator("WifiVerifyError", WifiVerifyError)
        .Enumerator("Abort", Abort)
        .Enumerator("ChangeWifiToxG", ChangeWifiToxG)
        .Enumerator("NoSpace", NoSpace)
        .Enumerator("LoadMainManifestFailed", LoadMainManifestFailed)
        .Enumerator("LoadResourcesManiFestFailed", LoadResourcesManiFestFailed)
        .Enumerator("LoadResourcesPackagesFailed", LoadResourcesPackagesFailed)
        .Enumerator("LoadNewMainManifestFailed", LoadNewMainManifestFailed)
        .Enumerator("LoadNewResourcesManiFestFailed", LoadNewResourcesManiFestFailed)
        .Enumerator("NotFindAssetBundle", NotFindAssetBundle)
        .Enumerator("InvalidURL", InvalidURL)
        .Enumerator("InvalidCommonURL", InvalidCommonURL)
        .Enumerator("ServerNoResponse", ServerNoResponse)
        .Enumerator("DownloadFailed", DownloadFailed)
        .Enumerator("DownloadMainConfigFileFailed", DownloadMainConfigFileFailed)
        .Enumerator("DownloadAssetBundleFailed", DownloadAssetBundleFailed)
        .Enumerator("DownloadIconFailed", DownloadIconFailed)
        .Enumerator("InvalidPackageName", InvalidPackageName);
}

void Platform::Init() {
    const std::lock_guard lock(foldersMutex);
    // Replaces both folders under one lock, so no reader sees one old and one new.
    CachedFolders() = Folders();
}

std::string Platform::STREAMING_ASSETS_PATH() {
    const std::lock_guard lock(foldersMutex);
    // Returns a copy, made before the lock is released; a reference could be read while `Init` is
    // writing.
    return CachedFolders().package;
}

std::string Platform::PERSISTENT_DATA_PATH() {
    const std::lock_guard lock(foldersMutex);
    return CachedFolders().data;
}

std::string Common::GetMAIN_MANIFEST_FILE_NAME(emBuildType buildType) {
    // Indexed by the enum's number, so the order must match `emBuildType`. A value past the end
    // makes `at` throw.
    constexpr std::array kNames = {"StandaloneWindows", "Android", "IOS"};
    return kNames.at(static_cast<std::size_t>(buildType));
}

const std::string& Common::PATH() {
    // Built once, which lets the function return a reference that stays valid for later callers.
    static const std::string path =
        PathUtil::Build(Platform::PERSISTENT_DATA_PATH(), "AssetBundle", PlatformFolder());
    return path;
}

const std::string& Common::INITIAL_PATH() {
    static const std::string path = Platform::STREAMING_ASSETS_PATH() + "/" + kPackagedFolder;
    return path;
}

std::string Common::GetFileFullName(std::string_view file) {
    return fmt::format("{}/{}", PATH(), file);
}

std::string Common::GetInitialFileFullName(std::string_view file) {
    return fmt::format("{}/{}", INITIAL_PATH(), file);
}

std::string Common::GetCacheFileFullName(std::string_view file) {
    return fmt::format("{}/{}", CACHE_PATH(), file);
}

void Common::CalCommonURL(std::string_view baseName) {
    // Sets shared state. With the base name x on Android the result is
    // /Public/Qelfile/x/AssetBundle/Android/.
    CommonUrlName = CalcAssetBundleDownloadURL(fmt::format("/Public/Qelfile/{}", baseName));
}

std::string Common::CalcAssetBundleDownloadURL(std::string_view url) {
    // The slash is added only where it is missing, so a and a/ give the same address.
    return fmt::format("{}{}AssetBundle/{}/", url, url.ends_with('/') ? "" : "/", PlatformFolder());
}

std::string Common::EscapeURL(std::string_view name) {
    // The engine's escapes are in upper case already, as the server wants them.
    return Engine::EscapeUrl(Engine::EscapeUrl(name, "/"), "/");
}

std::string Common::UnEscapeURL(std::string_view name) {
    // Plain slashes are first put in their twice-escaped form, which the two passes turn into %2f
    // and then back into a slash.
    return Engine::UnescapeUrl(
        Engine::UnescapeUrl(StringExtension::ReplaceAll(name, "/", "%252f")));
}

Engine::Routine Common::StartCopyInitialFile(std::string localName) {
    // The copy keeps its name and lands where `GetFileFullName` looks for downloaded files.
    return StartCopyFileAsync(GetInitialFileFullName(localName), GetFileFullName(localName));
}

void Common::StartCopyFile(const std::string& src, const std::string& dest) {
    FileHelper::CopyStreamingAssetsToFile(src, dest);
}

Engine::Routine Common::StartCopyFileAsync(std::string src, std::string dest) {
    return FileHelper::CopyStreamingAssetsToFileAsync(std::move(src), std::move(dest));
}

// Reads nothing: it makes an empty manifest, which the caller fills through `Load`.
std::shared_ptr<ResourcesManifest> Common::LoadResourcesManifest() {
    return std::make_shared<ResourcesManifest>();
}

std::shared_ptr<ResourcesPackages> Common::LoadResourcesPackages() {
    return std::make_shared<ResourcesPackages>();
}

std::shared_ptr<ResourcesManifest> Common::LoadResourcesManifestByPath(const std::string& path) {
    auto manifest = LoadResourcesManifest();
    // The pointer returned is not null whatever `Load` finds, so a null test says nothing about
    // whether the file was read.
    manifest->Load(path);
    return manifest;
}

std::shared_ptr<ResourcesPackages> Common::LoadResourcesPackagesByPath(const std::string& path) {
    auto packages = LoadResourcesPackages();
    packages->Load(path);
    return packages;
}

std::string Common::ErrorText(emErrorCode code, std::string_view message) {
    // The line break appears only with a message, so a bare code stays on one line.
    return fmt::format("[AssetBundleError] - {}{}{}", Engine::EnumName(code),
                       message.empty() ? "" : "\n", message);
}

// Logs each refusal itself, so a caller can simply skip the name.
bool Common::IsSafeName(std::string_view name) {
    if (PathUtil::IsConfined(name)) return true;
    Engine::Log::Error(fmt::format("\"{}\" is ignored: it is not inside the bundle folder", name));
    return false;
}

} // namespace Zandrel::Orvo::AssetBundleManager
