/*
 * Reads a packaged file in one blocking call through static methods of a Java class, trying the
 * app's assets first and the APK expansion second. A file found in neither place and an exception
 * during either read both end as an empty optional.
 */
#include "framework/files/android_streaming_asset_sync_loader.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/java_bridge.h"

namespace Zandrel::Orvo {
namespace {

constexpr const char* kPlatformSystem = "com.zandrel.zanmodule.system.jni.PlatformSystem";

/// An empty array means "not here"; no array at all is a failure.
Bytes Ask(const Engine::JavaClass& host, const std::string& method, const std::string& path) {
    const Engine::JavaValue answer = host.CallStatic(method, {path});
    // LoadFile catches this, so a null answer from the first read also skips the expansion.
    if (answer.IsNull()) throw Engine::JavaError(method + " answered null");
    return answer.As<Bytes>();
}

} // namespace

std::optional<Bytes> AndroidStreamingAssetSyncLoader::LoadFile(std::string path) {
    constexpr std::string_view kArchiveRoot = "!assets/";
    // Keeps what follows the marker: "base.apk!assets/ui/a.bin" becomes "ui/a.bin". A path without
    // it stays whole.
    if (const std::size_t root = path.find(kArchiveRoot); root != std::string::npos) {
        path.erase(0, root + kArchiveRoot.size());
    }
    Engine::Log::Info("AndroidStreamingAssetSyncLoader At: " + path);

    // Stands outside the try block, so an exception from looking up the class reaches the caller.
    const Engine::JavaClass platformSystemClass(kPlatformSystem);
    try {
        Bytes bytes = Ask(platformSystemClass, "readFromAssets", path);
        Engine::Log::Info(fmt::format("platformSystemClass{}assetsreadFromAssets{}",
                                      platformSystemClass.Name(), bytes.size()));
        if (bytes.empty()) {
            // The expansion is asked with the folder prefix put back: "assets/ui/a.bin".
            bytes = Ask(platformSystemClass, "readForApkExpansion", "assets/" + path);
            Engine::Log::Info(fmt::format("readForApkExpansion{}", bytes.size()));
        }
        // A file of zero length is reported just like a missing one.
        if (!bytes.empty()) return bytes;
    } catch (const std::exception&) {
        Engine::Log::Error("加载assets资源的时候 LoadFile Error");
        Engine::Log::Info("LoadFile is null");
    }
    return std::nullopt;
}

} // namespace Zandrel::Orvo
