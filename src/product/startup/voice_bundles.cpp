/*
 * Brings the host's voice bundles in among the downloaded ones and supplies the bundle manager
 * with its language helpers. GetVoiceAssetBundle asks the host for a folder, reads the list in it
 * and passes each entry to InstallVoiceBundle, which copies the file and starts a routine that
 * updates the manifest entry once the manager has launched. InstallBundleHelpers fills static
 * fields of the manager.
 */
#include "product/startup/voice_bundles.h"

#include "framework/files/path_util.h"
#include "framework/files/zan_file_util.h"
#include "framework/json/zan_json.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/common.h"
#include "framework/resources/resources_manifest.h"
#include "framework/routines/easy_coroutine.h"
#include "framework/text/string_extension.h"
#include "product/bridge/open_protocol.h"

namespace Zandrel::Product {

using namespace Orvo;
namespace Bundles = Orvo::AssetBundleManager;
using Manager = Bundles::AssetBundleManager;
using Bundles::GoogleBundleExtension;

namespace {

/// The splash may end before the manifest is read.
Engine::Routine PreferDownloaded(std::string bundleKey) {
    // The key is passed by value because this routine goes on after InstallVoiceBundle and its
    // local string are gone.
    co_await Engine::Until([] { return Manager::Ins() && Manager::Ins()->WaitForLaunch(); });
    const auto& manifest = Manager::Ins()->GetResourcesManifest();
    // With no manifest, or no entry under the key, nothing is changed and nothing is logged.
    if (auto* entry = manifest ? manifest->Find(bundleKey) : nullptr) entry->IsNative = false;
}

void InstallVoiceBundle(const std::string& folder, const GoogleVoiceDownload::Data& bundle) {
    // Both parts come from the pack's list and become file paths, so they are checked before a
    // path is built. A rejected entry does not stop the others.
    if (!PathUtil::IsConfined(bundle.name) || !PathUtil::IsConfined(bundle.dest)) {
        return ULog::Error("skipped a voice bundle with a bad path:", bundle.dest, bundle.name);
    }
    const std::string source = PathUtil::Build(folder, bundle.name);
    const std::string bundleFolder = PathUtil::Build("audio_master", bundle.dest);
    // The key ends in the last part of the pack's folder, not in bundle.name: folder "/packs/en"
    // with dest "songs" gives "audio_master/songs/en".
    const std::string key = PathUtil::Build(bundleFolder, PathUtil::GetFileName(folder));
    const std::string target = PathUtil::Build(Bundles::Common::PATH(), bundleFolder, bundle.name);
    ULog::Info("目标assetbundle:", key);
    ULog::Info("目标assetbundle路径:", target);
    if (!ZanFileUtil::IsFileExists(source)) return ULog::Error("国际化语言包不存在于:", source);
    // A file already there is kept without comparing contents, but its manifest entry is still
    // updated below.
    if (ZanFileUtil::IsFileExists(target)) {
        ULog::Info("国际话语言包已存在。");
    } else {
        ZanFileUtil::Copy(source, target, false);
        ULog::Info("国际化语言包已成功拷贝至:", target);
    }
    EasyCoroutine::Ins()->StartCoroutine(PreferDownloaded(key));
}

} // namespace

void InstallBundleHelpers() {
    GoogleBundleExtension::Helper = std::make_shared<GoogleBundleExtensionHelper>();
    Bundles::DownloadSoundManager::LanguageHelper = std::make_shared<DownLoadSoundHelper>();
    // Needs both the configuration's consent and channel A005.
    Manager::EnableGoogleBundle = GoogleBundleExtension::GBundleEnabled(OrvoCfg::App()) &&
                                  BasicEntryInternalExt::Channel() == Internal::QuibChannel::A005;
}

void GoogleVoiceDownload::Data::Describe(Engine::TypeBuilder<Data>& type) {
    type.Field("name", &Data::name).Field("dest", &Data::dest);
}

void GoogleVoiceDownload::GetVoiceAssetBundle() {
    ZanJsonObject data;
    if (!OpenProtocol::Invoke("business/getSoundPath", {}, data)) return;
    // A host without a pack yields an empty folder, which is a normal end and not an error.
    const std::string folder = data ? data.ToString() : "";
    if (folder.empty()) return ULog::Info("没有国际化语言包");
    const std::string listFile = PathUtil::Build(folder, "config.json");
    if (!ZanFileUtil::IsFileExists(listFile)) return ULog::Error("语言配置文件不存在!");
    std::vector<Data> bundles;
    try {
        const ZanJsonObject list = ZanJson::Deserialize(ZanFileUtil::ReadAllText(listFile));
        // A list that is not an array, or one that throws while being read, leaves the vector
        // empty, so the loop below does nothing.
        if (list.IsList()) bundles = list.AsList<Data>();
    } catch (const std::exception& error) {
        ULog::Exception(error);
    }
    for (const Data& bundle : bundles) InstallVoiceBundle(folder, bundle);
}

// Swaps the last section of originPath for the language in the first host path that carries the
// mark. With originPath "audio/base" and a host path "x/gbundle#lang_en/y", the text after the
// mark is "en/y", the language is "en", and the sections "audio" and "en" go to StitchPath. Gives
// nothing when originPath is empty, the host returns no list or no path matches.
std::optional<std::string>
GoogleBundleExtensionHelper::GetFirstLangPath(const std::string& originPath) {
    constexpr std::string_view kLanguageMark = "#lang_";
    if (originPath.empty()) return std::nullopt;
    const ZanJsonObject files = OpenProtocol::InvokeDirectly("file/assetsPathFiles");
    if (!files.IsList()) return std::nullopt;
    for (const std::string& path : files.AsList<std::string>()) {
        if (path.find("gbundle#lang_") == path.npos) continue;
        const std::string rest = path.substr(path.rfind(kLanguageMark) + kLanguageMark.size());
        auto sections = StringExtension::Split(originPath, '/');
        sections.back() = rest.substr(0, rest.find('/'));
        std::string result = GoogleBundleExtension::StitchPath(sections, false);
        ULog::Info("GoogleBundleExtensionHelper:", result);
        return result;
    }
    return std::nullopt;
}

std::string DownLoadSoundHelper::GetLanguage() { return BasicEntryInternalExt::GetLanguage(); }

void OrvoSubPackageData::Describe(Engine::TypeBuilder<OrvoSubPackageData>& type) {
    type.Base<ISubPackagePathGetter>();
}

std::string OrvoSubPackageData::GetPath() { return Bundles::Common::PATH(); }

} // namespace Zandrel::Product
