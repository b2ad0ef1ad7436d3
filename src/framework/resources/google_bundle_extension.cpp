#include "framework/resources/google_bundle_extension.h"

#include "engine/platform/application.h"
#include "framework/files/path_util.h"
#include "framework/log/ulog.h"
#include "framework/text/string_extension.h"

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

std::shared_ptr<Engine::Bundle> OpenSplit(const std::string& path, std::string_view complaint) {
    auto bundle = path.empty() ? nullptr : Engine::Bundle::Open(path);
    if (!bundle) ULog::Error(complaint, path);
    return bundle;
}

} // namespace

void GoogleBundleExtension::Describe(Engine::TypeBuilder<GoogleBundleExtension>& type) {
    type.Method("GoogleBundleEnabled", &GoogleBundleEnabled);
}

bool GoogleBundleExtension::GBundleEnabled(const OrvoCfg::AppClass& app) {
    return app.GetBool("am_google_bundle_enabled");
}

bool GoogleBundleExtension::GoogleBundleEnabled() { return GBundleEnabled(OrvoCfg::App()); }

bool GoogleBundleExtension::IsPathValid(const std::string& path, Sections& sections) {
    if (!path.starts_with("audio_master")) {
        ULog::Error("GoogleBundle目前只支持AudioMaster资源加载");
        return false;
    }
    if (path.find("/$") == std::string::npos) return false;
    const Sections found = StringExtension::Split(path, '/');
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i].starts_with('$') && i + 2 != found.size()) {
            ULog::Error("GoogleBundle加载错误--非法路径：", path);
            return false;
        }
    }
    sections = found;
    return true;
}

bool GoogleBundleExtension::IsPathValid(const std::string& path) {
    Sections sections;
    return IsPathValid(path, sections);
}

std::optional<std::string> GoogleBundleExtension::ConvertPath(const std::string& path) {
    Sections sections;
    if (!IsPathValid(path, sections)) return std::nullopt;
    return StitchPath(sections, false);
}

std::string GoogleBundleExtension::StitchPath(Sections sections, bool useDefault, bool editor) {
    const std::string lang = std::exchange(sections.at(sections.size() - 1), "am_bundle");
    return GetActualPath(sections, useDefault ? "" : ConvertLang(lang), editor);
}

std::string GoogleBundleExtension::GetEditorPath(const Sections& sections) {
    return StitchPath(sections, false, true);
}

std::string GoogleBundleExtension::GetActualPath(const Sections& sections, const std::string& lang,
                                                 bool editor) {
    std::string folder = BUNDLE_NAME;
    if (!lang.empty()) folder += "#lang_" + lang;
    if (!editor) folder = PathUtil::Build(Engine::Application::Facts().packageFolder, folder);
    return PathUtil::Build(folder, std::span(sections));
}

std::string GoogleBundleExtension::ConvertLang(const std::string& lang) {
    if (lang == "zht") return "zh";
    return lang == "id" ? "in" : lang;
}

std::string GoogleBundleExtension::ReverseConvertLang(const std::string& lang) {
    return lang == "zh" ? "zht" : lang;
}

std::string GoogleBundleExtension::ConvertLangByPath(const std::string& path) {
    Sections sections = StringExtension::Split(path, '/');
    if (sections.size() <= 2) return path;
    std::string& lang = sections[sections.size() - 2];
    lang = ReverseConvertLang(lang);
    return fmt::to_string(fmt::join(sections, "/"));
}

std::shared_ptr<Engine::Bundle>
GoogleBundleExtension::LoadAssetBundleFromPath(const std::string& bundleName) {
    Sections sections;
    if (bundleName.empty() || !IsPathValid(bundleName, sections)) return nullptr;
    auto bundle = OpenSplit(StitchPath(sections, false), "GoogleBundleExtension无法加载目标资源：");
    if (!bundle && Helper) {
        bundle = OpenSplit(Helper->GetFirstLangPath(bundleName).value_or(""),
                           "GoogleBundleExtension无法加载首语言目标资源：");
    }
    if (!bundle) {
        bundle = OpenSplit(StitchPath(sections, true), "GoogleBundleExtension无法加载默认资源：");
    }
    return bundle;
}

} // namespace Zandrel::Orvo::AssetBundleManager
