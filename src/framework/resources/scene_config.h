/// Two small formats that travel with bundles: where a scene's objects stand, and the list of
/// sub-packages. The fields' names are the files' keys.
#pragma once

#include "engine/reflect/type.h"

namespace Zandrel::Orvo::AssetBundleManager {

struct SceneConfigData {
    struct VectorData {
        static void Describe(Engine::TypeBuilder<VectorData>& type);

        VectorData(Engine::Vec3 vector = {}) : x(vector.x), y(vector.y), z(vector.z) {}
        operator Engine::Vec3() const { return {x, y, z}; }

        float x, y, z;
    };

    struct RotationData {
        static void Describe(Engine::TypeBuilder<RotationData>& type);

        RotationData(Engine::Quat turn = Engine::kNoRotation)
            : x(turn.x), y(turn.y), z(turn.z), w(turn.w) {}
        operator Engine::Quat() const { return {w, x, y, z}; }

        float x, y, z, w;
    };

    struct SceneObject {
        static void Describe(Engine::TypeBuilder<SceneObject>& type);

        std::string AssetName;
        VectorData Position;
        VectorData Scale;
        RotationData Rotation;
        std::string ParentName;
    };

    static void Describe(Engine::TypeBuilder<SceneConfigData>& type);

    std::string LevelName;
    std::vector<SceneObject> SceneObjects;
};

class SceneConfig {
public:
    static std::string GetSceneConfigPath(const std::string& scenePath) {
        return scenePath + "Config.txt";
    }

    SceneConfigData Data;

    bool Load(const std::string& fileName);
    bool LoadFromString(const std::string& text);
    bool Save(const std::string& fileName) const;
};

struct PackageJsonData {
    struct SubPkgData {
        static void Describe(Engine::TypeBuilder<SubPkgData>& type);

        std::string iconPath;
        std::string name;
        std::string timestamp;
        std::string subpkgPath;
    };

    static void Describe(Engine::TypeBuilder<PackageJsonData>& type);

    std::vector<SubPkgData> SubPkgDatas;
};

class PackageJson {
public:
    PackageJsonData Data;

    /// Reads the shipped "Package.json" and makes its paths absolute. A sub-package whose paths
    /// lead out of the bundle folder is left out.
    bool Load();
    bool Save(const std::string& fileName) const;
};

} // namespace Zandrel::Orvo::AssetBundleManager
