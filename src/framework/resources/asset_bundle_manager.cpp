/*
 * Launches the bundle manager by reading its two manifests, and copies in bundles whose file is
 * absent. StartLaunch picks LaunchAnd on Android, which fetches the files first, and LaunchNotAnd
 * elsewhere; RunTask wraps either and records its outcome in a TaskState. The reads fill a
 * separate Launch, and Install hands that to the manager on the main thread, ending with either
 * isReady or an error code. LaunchPre clears both, and WaitForLaunch looks at these two.
 */
#include "framework/resources/asset_bundle_manager.h"

#include "engine/core/log.h"
#include "framework/config/orvo_cfg.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/resources/file_helper.h"
#include "framework/resources/worker_step.h"
#include "framework/routines/easy_coroutine.h"

#include <filesystem>

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

using Engine::Routine;
namespace Log = Engine::Log;

constexpr auto kManifestFailed = emErrorCode::LoadResourcesManiFestFailed;

// Follows one routine from Running to Done, Failed or Cancelled. Those three must stay after
// Running in the enum, since the initializer's Done tests for greater than Running.
Routine RunTask(std::shared_ptr<TaskState> state, Routine routine) {
    // A routine dropped while suspended runs no further statement, only destructors, so this one
    // records the cancelling. After a normal end or an exception the state has already left
    // Running, and it does nothing.
    struct CancelOnDrop {
        TaskState& state;
        ~CancelOnDrop() {
            if (state == TaskState::Running) state = TaskState::Cancelled;
        }
    } const cancelOnDrop{* state = TaskState::Running};
    try {
        co_await std::move(routine);
        *state = TaskState::Done;
    } catch (...) {
        *state = TaskState::Failed;
        throw;
    }
}

/// A read that throws has failed.
bool Succeeds(const std::function<bool()>& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

} // namespace

/// What a launch has read so far. Workers fill this, and never touch the manager.
struct AssetBundleManager::Launch {
    std::string manifestPath = Common::GetInitialFileFullName(Common::RESOURCES_MANIFEST_FILE_NAME);
    std::string packagesPath = Common::GetInitialFileFullName(Common::RESOURCES_PACKAGE_FILE_NAME);
    std::shared_ptr<ResourcesManifest> manifest = Common::LoadResourcesManifest();
    std::shared_ptr<ResourcesPackages> packages = Common::LoadResourcesPackages();
    // An error fails the launch; a warning is only logged, so a launch can succeed without its
    // packages file.
    std::string error;
    std::string warning;

    void ReadFiles() {
        if (!Succeeds([&] { return manifest->Load(manifestPath); })) error = "加载主配置文件失败";
        if (!Succeeds([&] { return packages->Load(packagesPath); })) {
            warning = "没有正确加载Packge配置文件";
        }
    }

    void ReadManifest(ByteSpan bytes) {
        if (!Succeeds([&] { return manifest->LoadFromBytes(bytes); })) {
            error = "加载主配置文件失败:无法转换数据";
        }
    }

    void ReadPackages(ByteSpan bytes) {
        if (!Succeeds([&] { return packages->LoadFromBytes(bytes); })) {
            warning = "加载Package配置文件失败";
        }
    }
};

void AssetBundleManager::OnAwake() {
    Platform::Init();
    Owner()->MakePersistent();
    if (OrvoCfg::App().GetBool("is_copy_streamingassets_ab")) StartRoutine(CopyMissingBundles());
}

std::string AssetBundleManager::ErrorStr(emErrorCode code, std::string_view message) {
    errorCode = code;
    return Common::ErrorText(code, message);
}

void AssetBundleManager::Error(emErrorCode code, std::string_view message) {
    Log::Warning(ErrorStr(code, message));
}

// From here until the launch ends WaitForLaunch is false and Relaunch refuses; manifests from an
// earlier launch stay installed meanwhile.
void AssetBundleManager::LaunchPre() {
    errorCode = emErrorCode::None;
    isReady = false;
}

void AssetBundleManager::LaunchSync() {
    LaunchPre();
    Launch launch;
    Log::Info("res_full_name 路径: " + launch.manifestPath);
    launch.ReadFiles();
    // Error sets the code and logs the text. Emptying launch.error keeps Install from reporting it
    // twice, and Install still sees the failure through errorCode.
    if (!launch.error.empty()) Error(kManifestFailed, std::exchange(launch.error, {}));
    Install(launch);
}

Routine AssetBundleManager::LaunchNotAnd() {
    // The manager may be destroyed during an await, so afterwards it is touched only once this
    // reference has been checked.
    const Engine::Ref self(this);
    LaunchPre();
    Platform::Init();
    // Shared with the worker, which may still be reading when the routine has been dropped.
    const auto launch = std::make_shared<Launch>();
    co_await OnWorker([launch] { launch->ReadFiles(); });
    Log::Info("res_full_name 路径: " + launch->manifestPath);
    if (self) Install(*launch);
}

Routine AssetBundleManager::LaunchAnd() {
    const Engine::Ref self(this);
    LaunchPre();
    Platform::Init();
    std::error_code folderError;
    std::filesystem::create_directories(Common::PATH(), folderError);
    if (folderError) Log::Error(Common::PATH() + ": " + folderError.message());

    const auto launch = std::make_shared<Launch>();
    const auto file = std::make_shared<FileHelper::Fetched>();
    ULog::Info("initial_full_name 路径: " + launch->manifestPath);
    co_await FileHelper::Fetch(launch->manifestPath, file);
    if (!file->error) {
        // Must end before the next Fetch, which uses the same Fetched object.
        co_await OnWorker([launch, file] { launch->ReadManifest(file->bytes); });
    } else {
        launch->error = "加载主配置文件失败:" + *file->error;
    }

    ULog::Info("initial_pkg_full_name 路径: " + launch->packagesPath);
    co_await FileHelper::Fetch(launch->packagesPath, file);
    if (!file->error) co_await OnWorker([launch, file] { launch->ReadPackages(file->bytes); });
    if (self) Install(*launch);
}

// Installs the manifests even after a failed read, so the getters have something to answer.
// ErrorStr must come before isReady, which is worked out from the code it sets.
void AssetBundleManager::Install(const Launch& launch) {
    manifest = launch.manifest;
    packages = launch.packages;
    if (!launch.error.empty()) Log::Error(ErrorStr(kManifestFailed, launch.error));
    if (!launch.warning.empty()) Log::Warning(launch.warning);
    version = manifest->Data.Version;
    isReady = !IsFailed();
    Log::Info(fmt::format("数据量：{}", manifest->Data.AssetBundles.size()));
}

std::shared_ptr<const TaskState>
AssetBundleManager::StartLaunch(Engine::Ref<Engine::Object> owner) {
    const auto task = std::make_shared<TaskState>(TaskState::Initial);
    Routine launch = BasicEntry::IsAndroidPlatform() ? LaunchAnd() : LaunchNotAnd();
    EasyCoroutine::Ins()->StartCoroutine(owner, RunTask(task, std::move(launch)));
    return task;
}

bool AssetBundleManager::Relaunch() {
    if (!WaitForLaunch()) return false;
    ShutDown();
    StartLaunch(this);
    return true;
}

void AssetBundleManager::RefreshConfig(std::shared_ptr<ResourcesManifest> newManifest,
                                       std::shared_ptr<ResourcesPackages> newPackages) {
    const auto refresh = [](auto& installed, const auto& given, const std::string& note) {
        // Each is judged alone: none given, or one with the same MD5, leaves the installed one in
        // place.
        if (!given || (installed && installed->Md5String == given->Md5String)) return;
        installed = given;
        Log::Info(note + given->Md5String);
    };
    refresh(manifest, newManifest, "更新ResourcesManifest,新MD5:");
    refresh(packages, newPackages, "更新PackageManifest,新MD5:");
}

Routine AssetBundleManager::CopyMissingBundles() {
    co_await Engine::NextFrame();
    // A failed launch ends the wait too.
    while (!WaitForLaunch()) {
        co_await Engine::NextFrame();
        co_await Engine::NextFrame();
    }
    if (!manifest) co_return;
    // A copy, since the manifest may be changed or replaced while files are being copied.
    const auto bundles = manifest->Data.AssetBundles;
    for (const auto& [name, entry] : bundles) {
        const std::string file = entry.AssetBundleNameWithVersion();
        // Copies only native bundles that have no file yet, one after another, as each copy is
        // awaited.
        if (entry.IsNative && !ZanFileUtil::IsFileExists(Common::GetFileFullName(file))) {
            co_await Common::StartCopyInitialFile(file);
        }
    }
}

void AssetBundleManagerInitializer::Describe(
    Engine::TypeBuilder<AssetBundleManagerInitializer>& type) {
    type.Base<IAppAsyncInitializer>();
}

void AssetBundleManagerInitializer::Initialize() {
    // With a manager already there, task stays null and Done answers true at once.
    if (AssetBundleManager::Ins()) return;
    task = Engine::SceneObject::Create("[AssetBundleManager]")
               ->AddComponent<AssetBundleManager>()
               ->StartLaunch(this);
}

} // namespace Zandrel::Orvo::AssetBundleManager
