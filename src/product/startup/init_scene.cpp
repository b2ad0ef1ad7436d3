/*
 * Holds the second scene back until its background load is ready, the splash has ended and
 * initialisation is done. OnCreate starts the splash and the initialiser, OnFirstRun starts the
 * load, and OpenGate polls both conditions before it allows activation. EndInitScene may arrive
 * before the load exists, so a flag carries the early call over to OnFirstRun. The initialiser
 * installs providers, helpers and lasting objects. Its settings provider sends one bare file name
 * to the host's folder on Android and leaves other paths to the base class.
 */
#include "product/startup/init_scene.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/audio/game/zan_audio.h"
#include "framework/audio/loaders/audio_loaders.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/platform/localizer.h"
#include "framework/startup/manual_initialize.h"
#include "product/analytics/crash_report.h"
#include "product/backkey/escape_modules.h"
#include "product/bridge/host_messages.h"
#include "product/bridge/open_protocol.h"
#include "product/bridge/quib_android.h"
#include "product/language/quib_localizer.h"
#include "product/startup/voice_bundles.h"

namespace Zandrel::Product {

using namespace Engine;
using namespace Orvo;

namespace {

constexpr int kFirstGameScene = 1;

// The whole string must equal the bare file name, so a full path that ends in it still goes to the
// base class. Save and Load share this test and so agree on where a file lives.
bool IsHostFile(const std::string& filePath) {
    return BasicEntry::IsAndroidPlatform() && filePath == AppSettingsPersistantProvider::kFileName;
}

} // namespace

void ZanInitScene::Describe(TypeBuilder<ZanInitScene>&) {}

void ZanInitScene::OnCreate() {
    Log::Info("startSplash");
    QuibAndroid::CallStatic("startSplash");
    AppInitializer::Initialize();
}

void ZanInitScene::OnFirstRun() {
    asyncOp = SceneManager::LoadAsync(SceneManager::NameAt(kFirstGameScene));
    // Without a load no gate is started, and a later EndInitScene only records itself as early
    // again.
    if (!asyncOp) return;
    // Set before OpenGate starts; otherwise the scene could switch as soon as it is loaded, with
    // the splash still showing.
    asyncOp->allowActivation = false;
    StartRoutine(OpenGate());
    // Replays an EndInitScene call that came before the load existed.
    if (splashEndedEarly) EndInitScene();
}

Routine ZanInitScene::OpenGate() {
    co_await Until([this] { return asyncOp->progress >= SceneLoad::kReady; });
    Log::Info("Scene Preparation Complete");
    Log::Info("Waiting For AppInitalizer to Complete");
    co_await Until([this] { return IsAbleToJumpNextScene(); });
    Log::Info("AppInitalizer is Completed, Changing to Next Scene");
    asyncOp->allowActivation = true;
}

// ManualInitialize is reached only when the splash has ended and the initialiser has not finished,
// because both operators stop early.
bool ZanInitScene::IsAbleToJumpNextScene() const {
    return initSceneCanEnd &&
           (AppInitializer::Initialized() || OrvoCfgAppIntiailzierExt::ManualInitialize());
}

void ZanInitScene::EndInitScene() {
    // On the replay from OnFirstRun the load exists, so the flag falls back to false and the call
    // goes through.
    splashEndedEarly = !asyncOp;
    if (splashEndedEarly) return;
    initSceneCanEnd = true;
    GoogleVoiceDownload::GetVoiceAssetBundle();
}

void ZanProductIntializerInternal::Describe(TypeBuilder<ZanProductIntializerInternal>& type) {
    type.Base<IAppInitializer>().Mark(OrvoExecutionOrder, -1000);
}

void ZanProductIntializerInternal::Initialize() {
    Log::Info("ZanProductIntializerInternal 被执行到了!");
    Localizer::SetLocalier(std::make_shared<QuibLocalizer>());
    ZanAudio::Init(std::make_shared<ResourceAudioLoader>());
    InstallBundleHelpers();
    AppSettings::PersistProvider = std::make_shared<ZanProductAppSettingsPersistantProvider>();
    // The push preference is read last, so it is not asked for off Android or on an international
    // channel.
    if (BasicEntry::IsAndroidPlatform() && !BasicEntryInternalExt::IsChannelInternational() &&
        SharedPreferences::GetPushState()) {
        QuibAndroid::CreateNotification();
    }
    Application::Facts().keepsScreenAwake = true;

    // These components hang on the persistent object or its children, so they outlive the change
    // of scene.
    const auto global = ZanProductEntry::Ins().GlobalObj();
    global->AddComponent<CrashAgent>();
    SceneObject::Create("AndroidEscape", global)->AddComponent<QuibAndroidEscapeController>();
    SceneObject::Create("NativePluginEventHandler", global)
        ->AddComponent<NativePluginEventHandler>();
    SceneObject::Create("CrashReporter", global)->AddComponent<ZanCrashReportScript>();
    Log::Info("ZanProductIntializerInternal 执行完成!");
}

void ZanProductForceInitialize::Boot() { ULog::Info("Engine analytics are switched off."); }

Ref<SceneObject> ZanProductEntry::GlobalObj() {
    if (!globalObj) {
        globalObj = SceneObject::Create("[ZanProductGlobal]");
        globalObj->MakePersistent();
    }
    return globalObj;
}

void ZanProductAppSettingsPersistantProvider::Describe(
    TypeBuilder<ZanProductAppSettingsPersistantProvider>& type) {
    type.Base<AppSettingsPersistantProvider>();
}

std::vector<std::string> ZanProductAppSettingsPersistantProvider::FilePaths() const {
    auto paths = AppSettingsPersistantProvider::FilePaths();
    // Puts the bare name that IsHostFile recognises in front: a base list of {p} becomes
    // {kFileName, p}.
    if (BasicEntry::IsAndroidPlatform()) paths.insert(paths.begin(), kFileName);
    return paths;
}

bool ZanProductAppSettingsPersistantProvider::Save(const std::string& filePath, const Bytes& bytes,
                                                   bool backUpFirst) {
    if (!IsHostFile(filePath))
        return AppSettingsPersistantProvider::Save(filePath, bytes, backUpFirst);
    try {
        // Load gives nothing for a missing file, so a first save makes no backup. The backup is
        // written before the file itself; if that write throws a JavaError, the current settings
        // stay untouched and the result is false.
        const auto previous = backUpFirst ? Load(filePath, false) : std::nullopt;
        if (previous) QuibAndroid::WriteToFilesDir(filePath + kBackUpSuffix, *previous);
        QuibAndroid::WriteToFilesDir(filePath, bytes);
        return true;
    } catch (const JavaError& error) {
        ULog::Error(error);
        return false;
    }
}

std::optional<Bytes> ZanProductAppSettingsPersistantProvider::Load(const std::string& filePath,
                                                                   bool fromBackup) {
    if (!IsHostFile(filePath)) return AppSettingsPersistantProvider::Load(filePath, fromBackup);
    const std::string name = fromBackup ? filePath + kBackUpSuffix : filePath;
    return QuibAndroid::IsExistInFilesDir(name) ? QuibAndroid::ReadFromFilesDir(name)
                                                : std::nullopt;
}

} // namespace Zandrel::Product
