/*
 * Binds the configuration getters to names for the facade. Small templates turn the member
 * functions of `ConfClass` into free functions that `Method` can take: `OfView` reads a view given
 * by the caller, `OfApp` the section "app". The build and editor classes share fixed answers.
 */
#include "framework/config/orvo_cfg_module_classes.h"

#include "framework/config/orvo_cfg.h"

namespace Zandrel::Orvo {
namespace {

using ConfClass = OrvoCfg::ConfClass;
using Key = const std::string&;

template <auto Accessor>
auto OfView(const ConfClass& view, Key key) {
    return (view.*Accessor)(key);
}

template <auto Accessor>
auto OfApp(Key key) {
    // The view is fetched on each call, so calls after a `Reload` read the new document.
    return OfView<Accessor>(OrvoCfg::App(), key);
}

template <class T>
void DescribeEmptySection(Engine::TypeBuilder<T>& type) {
    type.Method(
        "Has", +[](Key) { return false; });
    // An absent key is empty text here, not nullopt as in `ConfClass::GetString`.
    type.Method(
        "GetString", +[](Key) { return std::string(); });
}

} // namespace

void OrvoCfgModuleClass::Describe(Engine::TypeBuilder<OrvoCfgModuleClass>& type) {
    type.Method("Reload", &OrvoCfg::Reload).Method("RawContent", &RawContent);
    type.Method("Has", &OfView<&ConfClass::Has>);
    type.Method("GetBool", &OfView<&ConfClass::GetBool>);
    type.Method("GetFloat", &OfView<&ConfClass::GetFloat>);
    type.Method("GetInt", &OfView<&ConfClass::GetInt>);
    type.Method("GetString", &OfView<&ConfClass::GetString>);
}

IniDocument::Section OrvoCfgModuleClass::RawContent() {
    const auto document = OrvoCfg::RawFile();
    // A copy, so merging the sections into it leaves the shared document alone.
    IniDocument::Section content = document->global;
    for (const auto& [name, section] : document->sections) {
        for (const auto& [key, value] : section) {
            // `Parse` rejects duplicates only within a section, so the same key in two sections
            // gets this far and is refused here.
            if (!content.emplace(key, value).second) {
                throw Engine::ArgumentError("The key \"" + key + "\" occurs twice");
            }
        }
    }
    return content;
}

void OrvoCfgAppModuleClass::Describe(Engine::TypeBuilder<OrvoCfgAppModuleClass>& type) {
    type.Method("Has", &OfApp<&ConfClass::Has>);
    type.Method("GetBool", &OfApp<&ConfClass::GetBool>);
    type.Method("GetFloat", &OfApp<&ConfClass::GetFloat>);
    type.Method("GetInt", &OfApp<&ConfClass::GetInt>);
    type.Method("GetString", &OfApp<&ConfClass::GetString>);
}

void OrvoCfgBuildModuleClass::Describe(Engine::TypeBuilder<OrvoCfgBuildModuleClass>& type) {
    DescribeEmptySection(type);
}

void OrvoCfgEditorModuleClass::Describe(Engine::TypeBuilder<OrvoCfgEditorModuleClass>& type) {
    DescribeEmptySection(type);
}

} // namespace Zandrel::Orvo
