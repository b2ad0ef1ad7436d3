/// The child games of the multi-game build. The host keeps their list, with play times; the game
/// ships the catalogue that says which of them exist and where their files lie.
#pragma once

#include "framework/startup/app_initializer.h"
#include "product/startup/voice_bundles.h"

namespace Zandrel::Product {

struct SubPackageHandlerData {
    static void Describe(Engine::TypeBuilder<SubPackageHandlerData>& type);

    std::optional<std::string> id, iconPath;
    std::optional<std::string> name;      ///< Lists are matched by it.
    std::optional<std::string> timestamp; ///< Unix seconds, or a `SubPackageTimeSettings` number.
    std::optional<std::string> subpkgPath;
    std::optional<std::string> isOpen; ///< "1" while it is being played, else "0".
};

enum class SubPackageTimeSettings { Now = -1000, NotDeletable = -1, NeverPlayed = 0 };
void Describe(Engine::TypeBuilder<SubPackageTimeSettings>& type);

class SubPackageHandler : public Orvo::IAppInitializer {
public:
    using List = std::vector<SubPackageHandlerData>;

    static constexpr auto SP_KEY = "child_package_list";
    /// Names the `ISubPackagePathGetter` to use, in full.
    static constexpr auto ORVO_CFG_KEY = "sub_package_parent_folder";
    /// What the catalogue overrides in a stored entry.
    static constexpr std::array FIELDS_2_UPDATE = {"iconPath", "name", "subpkgPath"};

    static void Describe(Engine::TypeBuilder<SubPackageHandler>& type);

    void Initialize() override;

    /// `Now` also marks the game open. An unknown name stores nothing.
    static void SetPlayTime(const std::string& name, SubPackageTimeSettings settings);
    /// Marks every game closed.
    static void EndPlay();
    /// The stored list merged with the catalogue; the merge is not stored.
    static List GetData();
    static void SetData(const List& list);

private:
    static void InitlializeStaticly();
    static void ReplaceData(SubPackageHandlerData& target, const SubPackageHandlerData& item);
    static void InitData(SubPackageHandlerData& item, bool resetTimestamp);
    static std::string GetParentFolder();
};

class SubPackagePathGetterExample : public ISubPackagePathGetter {
public:
    static void Describe(Engine::TypeBuilder<SubPackagePathGetterExample>& type);

    std::string GetPath() override;
};

} // namespace Zandrel::Product
