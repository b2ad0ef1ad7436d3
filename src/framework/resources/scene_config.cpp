/*
 * Reads and writes two JSON formats, the layout of a scene's objects and the list of sub-packages.
 * Both go through the same reader and writer, guided by the field lists in the Describe functions.
 * The scene layout is kept just as it was read, whereas the sub-package list is filtered and its
 * paths are rewritten after reading.
 */
#include "framework/resources/scene_config.h"

#include "framework/resources/bundle_json.h"
#include "framework/resources/common.h"

namespace Zandrel::Orvo::AssetBundleManager {

void SceneConfigData::VectorData::Describe(Engine::TypeBuilder<VectorData>& type) {
    type.Field("x", &VectorData::x).Field("y", &VectorData::y).Field("z", &VectorData::z);
}

// The file names each component, so their order here does not matter to the conversion in the
// header, which passes w first to the engine's quaternion.
void SceneConfigData::RotationData::Describe(Engine::TypeBuilder<RotationData>& type) {
    type.Field("x", &RotationData::x)
        .Field("y", &RotationData::y)
        .Field("z", &RotationData::z)
        .Field("w", &RotationData::w);
}

void SceneConfigData::SceneObject::Describe(Engine::TypeBuilder<SceneObject>& type) {
    type.Field("AssetName", &SceneObject::AssetName)
        .Field("Position", &SceneObject::Position)
        .Field("Scale", &SceneObject::Scale)
        .Field("Rotation", &SceneObject::Rotation)
        .Field("ParentName", &SceneObject::ParentName);
}

void SceneConfigData::Describe(Engine::TypeBuilder<SceneConfigData>& type) {
    type.Field("LevelName", &SceneConfigData::LevelName)
        .Field("SceneObjects", &SceneConfigData::SceneObjects);
}

bool SceneConfig::Load(const std::string& fileName) {
    return AssetBundleJsonReader::ReadFromFile(Data, fileName);
}

bool SceneConfig::LoadFromString(const std::string& text) {
    return AssetBundleJsonReader::ReadFromString(Data, text);
}

bool SceneConfig::Save(const std::string& fileName) const {
    return AssetBundleJsonWriter::WriteToFile(Engine::Value::View(Data), fileName);
}

void PackageJsonData::SubPkgData::Describe(Engine::TypeBuilder<SubPkgData>& type) {
    type.Field("iconPath", &SubPkgData::iconPath)
        .Field("name", &SubPkgData::name)
        .Field("timestamp", &SubPkgData::timestamp)
        .Field("subpkgPath", &SubPkgData::subpkgPath);
}

void PackageJsonData::Describe(Engine::TypeBuilder<PackageJsonData>& type) {
    type.Field("SubPkgDatas", &PackageJsonData::SubPkgDatas);
}

bool PackageJson::Load() {
    const std::string path = Common::GetInitialFileFullName("Package.json");
    if (!AssetBundleJsonReader::ReadFromFile(Data, path)) return false;
    // Checks the paths as the file gives them, before a folder is put in front. Joining them
    // covers both in one test: "sub/a" and "icon.png" are checked as "sub/a/icon.png".
    std::erase_if(Data.SubPkgDatas, [](const PackageJsonData::SubPkgData& each) {
        return !Common::IsSafeName(each.subpkgPath + "/" + each.iconPath);
    });
    for (PackageJsonData::SubPkgData& each : Data.SubPkgDatas) {
        // The folder has to be made absolute first, because the icon's path is built on it. In the
        // other order, the icon's path would stay relative.
        each.subpkgPath = Common::GetFileFullName(each.subpkgPath);
        each.iconPath = each.subpkgPath + "/" + each.iconPath;
    }
    return true;
}

// Writes Data as it stands, so after Load the file gets the absolute paths and lacks the entries
// that were left out.
bool PackageJson::Save(const std::string& fileName) const {
    return AssetBundleJsonWriter::WriteToFile(Engine::Value::View(Data), fileName);
}

} // namespace Zandrel::Orvo::AssetBundleManager
