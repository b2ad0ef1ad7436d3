/*
 * Keeps the list of child games in the host's shared preferences in step with the catalogue
 * shipped as an asset. `GetData` reads both and merges them; `SetPlayTime` and `EndPlay` change
 * the merged list and write it back whole through `SetData`, which is how a merge gets stored. At
 * start-up the multi-game build runs `EndPlay`, so a game left marked as open by the last run is
 * closed. Games are matched by name throughout.
 */
#include "product/superapp/sub_packages.h"

#include "engine/assets/assets.h"
#include "framework/config/orvo_conf_ext_zandrel_entry.h"
#include "framework/files/path_util.h"
#include "framework/log/attempt.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/startup/reflection_util.h"
#include "framework/time/time_util.h"
#include "product/bridge/open_protocol.h"
#include "product/bridge/quib_android.h"
#include "product/superapp/json_records.h"

namespace Zandrel::Product {

using namespace Engine;
using namespace Orvo;
using Game = SubPackageHandlerData;
using List = SubPackageHandler::List;

namespace {

// The list is assigned once all records are read, so a failure halfway gives `nullopt` and not a
// partial list.
std::optional<List> ParseList(const std::string& json) {
    std::optional<List> list;
    Attempt([&] { list = RecordsOf<Game>(ZanJson::Deserialize(json).AsArray()); });
    return list;
}

// No answer, an empty text and an unreadable one all give an empty list, after which `GetData`
// treats every catalogue game as new.
List StoredList() {
    const auto json =
        OpenProtocol::AskText("base/getSharedPreferences", KeyArgs{SubPackageHandler::SP_KEY});
    if (!json || json->empty()) return {};
    ULog::Info("SPH GetData: ", *json);
    return ParseList(*json).value_or(List());
}

// `nullopt` differs from an empty catalogue: the first makes `GetData` return the stored list
// untouched, the second makes it drop every game.
std::optional<List> Catalogue() {
    const auto file = Resources::Find<TextAsset>("SuperAppSubPackageData");
    return file ? ParseList(file->text) : std::nullopt;
}

// `Now` is replaced by the current time, so its own -1000 is not stored. The others are stored as
// their numbers, `NotDeletable` as "-1" and `NeverPlayed` as "0".
std::string AsTimestamp(SubPackageTimeSettings settings) {
    return settings == SubPackageTimeSettings::Now ? TimeUtil::TimeStampToString(DateTime::Now())
                                                   : std::to_string(static_cast<int>(settings));
}

} // namespace

void SubPackageHandlerData::Describe(TypeBuilder<Game>& type) {
    type.Field("id", &Game::id)
        .Field("iconPath", &Game::iconPath)
        .Field("name", &Game::name)
        .Field("timestamp", &Game::timestamp)
        .Field("subpkgPath", &Game::subpkgPath)
        .Field("isOpen", &Game::isOpen);
}

void Describe(TypeBuilder<SubPackageTimeSettings>& type) {
    using enum SubPackageTimeSettings;
    type.Enumerator("Now", Now)
        .Enumerator("NotDeletable", NotDeletable)
        .Enumerator("NeverPlayed", NeverPlayed);
}

void SubPackageHandler::Describe(TypeBuilder<SubPackageHandler>& type) {
    type.Base<IAppInitializer>();
}

void SubPackageHandler::Initialize() {
    if (OrvoConfExtZandrelEntry::IsSuperApp()) return InitlializeStaticly();
    ULog::Info("SPH Skip Initialize, Reason: Not SuperApp");
}

void SubPackageHandler::InitlializeStaticly() {
    ULog::Info("SPH Initializing");
    EndPlay();
    ULog::Info("SPH Initialized.");
}

void SubPackageHandler::SetPlayTime(const std::string& name, SubPackageTimeSettings settings) {
    ULog::Info("SPH SetPlayTime: ", name, ", settings:", EnumName(settings));
    List list = GetData();
    // The name is wrapped in an optional to match the type of the member; a game whose name is
    // null is not found, even by an empty name.
    const auto game = std::ranges::find(list, std::optional(name), &Game::name);
    if (game == list.end()) return;
    game->timestamp = AsTimestamp(settings);
    // Settings other than `Now` also mark the game closed. The other games keep their marks, so
    // switching games needs `EndPlay` or a call for the earlier one.
    game->isOpen = settings == SubPackageTimeSettings::Now ? "1" : "0";
    SetData(list);
    ULog::Info("SPH SetPlayTime Success.");
}

void SubPackageHandler::EndPlay() {
    List list = GetData();
    for (Game& game : list) game.isOpen = "0";
    SetData(list);
}

// With A and B stored and B and C in the catalogue, A is dropped, B keeps its play time but takes
// the catalogue's paths, and C is appended with the timestamp "-1". Stored games keep their order.
List SubPackageHandler::GetData() {
    List list = StoredList();
    const auto catalogue = Catalogue();
    if (!catalogue) return list;
    std::erase_if(list, [&](const Game& game) {
        return std::ranges::count(*catalogue, game.name, &Game::name) == 0;
    });
    for (const Game& item : *catalogue) {
        const auto known = std::ranges::find(list, item.name, &Game::name);
        if (known == list.end()) {
            InitData(list.emplace_back(item), true);
        } else {
            ReplaceData(*known, item);
            // This has to follow `ReplaceData`, which has just put the catalogue's bare paths
            // back; here they get the parent folder again. The timestamp is left alone, as it
            // holds the play time.
            InitData(*known, false);
        }
    }
    return list;
}

void SubPackageHandler::SetData(const List& list) {
    const std::string json = ZanJson::Serialize(list);
    ULog::Info("SPH SetData: ", json);
    OpenProtocol::Invoke("base/setSharedPreferences", KeyValueArgs{SP_KEY, json});
}

// `id`, `timestamp` and `isOpen` keep their stored values. The field pointer is used unchecked, so
// each name in `FIELDS_2_UPDATE` must be registered in `Describe`.
void SubPackageHandler::ReplaceData(Game& target, const Game& item) {
    for (const char* name : FIELDS_2_UPDATE) {
        const FieldInfo* field = TypeOf<Game>().FindField(name);
        field->Set(Value::View(target), field->Get(Value::View(item)));
    }
}

void SubPackageHandler::InitData(Game& item, bool resetTimestamp) {
    const std::string parent = GetParentFolder();
    ULog::Info("SPH ParentFolder: ", parent);
    for (const auto member : {&Game::subpkgPath, &Game::iconPath}) {
        auto& path = item.*member;
        // A path that already contains the parent folder is left as it is, so a second pass does
        // not prefix it twice. A null path stays null.
        if (path && path->find(parent) == std::string::npos) path = PathUtil::Build(parent, *path);
    }
    if (resetTimestamp) item.timestamp = AsTimestamp(SubPackageTimeSettings::NotDeletable);
}

// The data folder is the fallback and is replaced only when the configured type exists, is an
// `ISubPackagePathGetter` and returns a path. The lookup is repeated for every game that `GetData`
// merges, so a getter should be cheap.
std::string SubPackageHandler::GetParentFolder() {
    const std::string typeName = OrvoCfg::App().GetString(ORVO_CFG_KEY).value_or("");
    ULog::Info("SPH GetParentFolder: ", typeName);
    std::string folder = Application::Facts().dataFolder;
    Attempt([&] {
        const Type* type = typeName.empty() ? nullptr : ReflectionUtil::SearchType(typeName);
        if (type && type->IsA(TypeOf<ISubPackagePathGetter>())) {
            folder = type->Create().Get<ISubPackagePathGetter>().GetPath();
        }
    });
    return folder;
}

void SubPackagePathGetterExample::Describe(TypeBuilder<SubPackagePathGetterExample>& type) {
    type.Base<ISubPackagePathGetter>();
}

// The international channel uses the app's own data folder, the others a folder on the SD card.
std::string SubPackagePathGetterExample::GetPath() {
    return BasicEntryInternalExt::IsChannelInternational()
               ? PathUtil::Build(Application::Facts().dataFolder, "subpkg")
               : PathUtil::Build(QuibAndroid::GetSDCardZandrelPath(), "3dsubpkg/example");
}

} // namespace Zandrel::Product
