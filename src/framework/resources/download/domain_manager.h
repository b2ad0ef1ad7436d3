/// Chooses the content server for a package's download, and starts it. The candidates are the
/// remembered domain and a list that is fetched once and then kept in "domain.json".
#pragma once

#include "framework/objects/singletons.h"

#include <map>

namespace Zandrel::Orvo::AssetBundleManager {

class PackageDownloader;

class DomainManager : public MonoSingleton<DomainManager> {
public:
    /// Download types; k from 1 up stands for the k-th backup domain.
    static constexpr int kFirstTry = -1;
    static constexpr int kMainDomain = 0;

    /// By package name: the chosen base address, and the download type.
    static inline std::map<std::string, std::string> realUrlList;
    static inline std::map<std::string, int> downLoadTypeDic;
    static inline int standbyDomainCount = 0;

    /// Needs an instance.
    static void DownloadFromUrlCombine(Engine::Ref<PackageDownloader> packageDownloader,
                                       const std::string& filename);

    /// Each of these calls `action` when it is through, whether or not it found anything. Those
    /// that must ask a server do nothing without an instance.
    static void GetDomainUrlJson(Engine::Action action);
    static void DownLoadDomainUrlJson(Engine::Action action);
    static void UseDomainUrlJsonUrl(const std::string& filename, Engine::Action action);
    static Engine::Routine GetDomainUrl(std::string filename, Engine::Action action);
    static Engine::Routine GetStandbyDomainUrl(std::string filename, Engine::Action action);

    /// Whether no address has been chosen for the package.
    static bool GetUrlIsFaile(const std::string& filename);
    static void ClearRealUrlList(const std::string& filename) { realUrlList.erase(filename); }
    static void ClearDownLoadTypeDic(const std::string& filename) {
        downLoadTypeDic.erase(filename);
    }
    static void ClearAllDownLoadData(const std::string& filename);

private:
    void OnAwake() override;
};

} // namespace Zandrel::Orvo::AssetBundleManager
