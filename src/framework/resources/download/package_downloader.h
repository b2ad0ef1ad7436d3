/// Downloads the bundles that named packages still lack: it asks the signer where the server's
/// bundle folder is, then fetches the files into `Common::PATH`.
#pragma once

#include "engine/scene/component.h"
#include "framework/resources/common.h"
#include "framework/resources/resources_manifest.h"

namespace Zandrel::Orvo {
class FileDownloader;
}

namespace Zandrel::Orvo::AssetBundleManager {

class AssetBundleDownloader;

class PackageDownloader : public Engine::Component {
public:
    enum class emState {
        None,
        VerifyURL,
        DownloadAssetBundle,
        Completed,
        Failed,
        Cancel,
        Abort,
        Max
    };
    using Event = Engine::Event<PackageDownloader&>;

    static void Describe(Engine::TypeBuilder<PackageDownloader>& type);

    /// Handlers stay after a download, so each start adds to those of the one before.
    Event OnUpdate, OnDone, OnSuccessDone, OnFailDone;
    bool IsNeedDownIcon = false;

    bool IsDone() const { return isDone; }
    bool IsFailed() const { return errorCode != emErrorCode::None; }
    emErrorCode ErrorCode() const { return errorCode; }
    emState CurrentState() const { return state; }
    float CurrentStateCompleteValue() const { return completeValue; }
    float CurrentStateTotalValue() const { return totalValue; }

    /// Only the first address is used. False before the bundle manager is ready, and while a
    /// download runs.
    bool StartDownload(Names addresses, std::optional<Names> packageNames,
                       Event::Listener onUpdate = {}, Event::Listener onDone = {});
    void Reset();
    /// These three end the download and raise the done events, even when none is running.
    void AbortDownload() { End(emState::Abort, emErrorCode::Abort); }
    void FailedDownload(emErrorCode code) { End(emState::Failed, code); }
    void Done();

    void UpdateState(emState newState);
    void UpdateCompleteValue(float current) { UpdateCompleteValue(current, totalValue); }
    void UpdateCompleteValue(float current, float total);
    void RemoveAction();
    void RemoveDownAction();
    void Error(emErrorCode code, const std::string& message = "");

    bool DownloadSuccessfullyBefore(const Names& packageNames) const;
    static bool IsDownedIcoon(const std::string& packageName);
    /// A bundle that two of the packages share is listed twice.
    static Names GetAssetbundlesFromPackageName(const Names& packageNames);
    /// Those whose file is not in `Common::PATH`.
    static Names GetNeedDownAssetbundles(Names bundleNames);
    /// Fetches the icon of the current download's first package, whichever is named.
    void DownLoadIcon(const std::string& packageName);

private:
    void OnCreate() override { Reset(); }
    void OnDestroy() override { AbortDownload(); }

    Engine::Routine Download();
    Engine::Routine FindAddress();
    Engine::Routine FailIfAddressIsLate();
    Engine::Routine DownloadBundles();
    void End(emState finalState, emErrorCode code);
    std::string FirstPackage() const;

    bool isDone = false;
    emErrorCode errorCode = emErrorCode::None;
    emState state = emState::None;
    float completeValue = 0;
    float totalValue = 0;

    Names urlGroup;
    std::string currentUrl;
    std::optional<Names> packages;
    std::shared_ptr<AssetBundleDownloader> bundleDownloader;
    std::shared_ptr<FileDownloader> iconDownloader;
};

} // namespace Zandrel::Orvo::AssetBundleManager
