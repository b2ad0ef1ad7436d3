/*
 * Implements the stores behind the settings interface. The dictionary-based ones change
 * `_dataDict` in memory and then raise `OnSave`; the listener calls `Save`, which serializes the
 * whole dictionary and offers the bytes to the provider's paths in turn. The binary store keeps
 * scalars as they are and other objects as JSON, while the JSON store keeps a JSON text for each
 * setting. The preference store holds no state and passes its calls on to the engine. Loading and
 * saving share `doubtfulPaths`, which decides whether a file may be copied before it is replaced.
 */
#include "framework/settings/data_storages.h"

#include "engine/platform/preferences.h"
#include "framework/json/zan_json.h"
#include "framework/settings/nrbf.h"
#include "framework/text/parse.h"
#include "framework/text/unicode.h"

#include <fmt/format.h>

namespace Zandrel::Orvo {
namespace {

using Engine::Type;
using Engine::TypeOf;
using Engine::Value;
namespace Preferences = Engine::Preferences;

/// What `work` answers, or nothing when it throws; the error is logged.
template <class T, class Work>
std::optional<T> OrNothing(Work work) {
    std::optional<T> result;
    Engine::Guard([&] { result = work(); });
    return result;
}

// A type with a holder around it counts as its element, so that later comparisons look at the
// value's own type.
const Type& WithoutHolder(const Type& type) { return type.held ? type.element() : type; }

template <class... Types>
struct Scalars {
    // Types are compared by address, which relies on `TypeOf` giving one object per type.
    static bool Include(const Type& type) { return ((&type == &TypeOf<Types>()) || ...); }

    // Tests the listed types one after the other and assigns the match. A null value matches none
    // and leaves `monostate`, which is how null is stored.
    static SettingValue Unbox(const Value& value) {
        SettingValue setting;
        ((value.Is<Types>() ? void(setting = value.Get<Types>()) : void()), ...);
        return setting;
    }
};
using FileScalars = Scalars<bool, std::int32_t, std::int64_t, float, double, std::string>;
using PreferenceScalars = Scalars<bool, int, float, std::string>;

Value Box(const SettingValue& setting) {
    if (std::holds_alternative<std::monostate>(setting)) return {};
    return std::visit([](const auto& value) { return Value(value); }, setting);
}

void RequirePreferenceType(const Type& type) {
    if (PreferenceScalars::Include(type)) return;
    throw Engine::NotSupportedError("偏好存储不支持读取其他类型的数据");
}

} // namespace

void DictionaryBasedDataStorageProvider::Describe(
    Engine::TypeBuilder<DictionaryBasedDataStorageProvider>& type) {
    type.Base<IAppSettingsProvider>();
}

void DictionaryBasedDataStorageProvider::KeepAndLoad(
    std::shared_ptr<AppSettingsPersistantProvider> provider) {
    _provider = std::move(provider);
    Load();
}

AppSettingsPersistantProvider& DictionaryBasedDataStorageProvider::KeptProvider() const {
    if (!_provider) throw Engine::NullReferenceError("The store was made without a provider");
    return *_provider;
}

bool DictionaryBasedDataStorageProvider::Load(AppSettingsPersistantProvider& provider) {
    // An empty file counts as not loaded, just like one that `Deserialize` rejects.
    const auto isLoaded = [&](const std::optional<Bytes>& bytes) {
        return bytes && !bytes->empty() && Deserialize(*bytes);
    };
    doubtfulPaths.clear();
    for (const std::string& path : provider.FilePaths()) {
        const std::optional<Bytes> file = provider.Load(path, false);
        if (isLoaded(file)) return true;
        // Marked before the copy is tried, and also when nothing exists there. Example: the file
        // is damaged and its copy is good. The path is marked, the copy is loaded, and the damaged
        // file stays where it is; the next `Save` then replaces it without a backup, which would
        // have overwritten the good copy.
        doubtfulPaths.insert(path);
        const std::optional<Bytes> copy = provider.Load(path, true);
        const bool isCopyLoaded = isLoaded(copy);
        if (!file && !copy) continue; // Nothing was ever kept there.
        using Engine::KeptFileFault;
        Engine::ReportKeptFile(path, file ? KeptFileFault::Damaged : KeptFileFault::Missing,
                               isCopyLoaded);
        if (!isCopyLoaded) continue;
        // Written again at once, so that the loss of either one later still leaves the other.
        if (!file && provider.Save(path, *copy, false)) doubtfulPaths.erase(path);
        return true;
    }
    return false;
}

bool DictionaryBasedDataStorageProvider::Save(AppSettingsPersistantProvider& provider) {
    const std::optional<Bytes> bytes = Serialize();
    // No path is touched when serializing fails, so the files keep their last content.
    if (!bytes) return false;
    for (const std::string& path : provider.FilePaths()) {
        // `insert` marks the path and tells in the same step whether it was unmarked before. The
        // mark goes away after a successful write, so a write that fails or throws leaves the path
        // doubtful for the next attempt.
        const bool wasGood = doubtfulPaths.insert(path).second;
        if (provider.Save(path, *bytes, wasGood)) {
            doubtfulPaths.erase(path);
            return true;
        }
    }
    return false;
}

void DictionaryBasedDataStorageProvider::DeleteKey(const std::string& key) {
    _dataDict.erase(key);
    // Raised even when the key was absent, so such a call leads to a save as well.
    OnSave(*this);
}

void DictionaryBasedDataStorageProvider::Store(const std::string& key, SettingValue value) {
    _dataDict.insert_or_assign(key, std::move(value));
    OnSave(*this);
}

std::optional<Value> DictionaryBasedDataStorageProvider::GetBoxed(const std::string& key,
                                                                  const Type& type) const {
    const SettingValue* setting = _dataDict.Find(key);
    if (!setting) return std::nullopt;
    const Type& wanted = WithoutHolder(type);
    Value value = Box(*setting);
    // A stored null fits whatever type is asked for, so it leaves before the type check.
    if (value.IsNull()) return value;

    // An object lies in the dictionary as JSON text and is parsed now that the wanted type is
    // known. When a scalar is wanted, the `JsonSetting` stays as it is and the check below throws.
    if (const auto* stored = value.TryGet<JsonSetting>(); stored && !FileScalars::Include(wanted)) {
        value = ZanJson::Deserialize(stored->json).To(wanted);
    }
    // The match must be exact: a setting stored as `std::int32_t` and read as `std::int64_t`
    // throws and is not widened.
    if (value.GetType() == &wanted || wanted.kind == Type::Kind::Any) return value;
    throw Engine::InvalidCastError(fmt::format("The setting \"{}\" is no {}", key, wanted.name));
}

void DictionaryBasedDataStorageProvider::SetBoxed(const std::string& key, const Value& val) {
    const Value value = val.Unwrapped();
    // Null is tested first, so that its type is not dereferenced.
    const bool isScalar = value.IsNull() || FileScalars::Include(*value.GetType());
    Store(key, isScalar ? FileScalars::Unbox(value) : JsonSetting{ZanJson::Serialize(value)});
}

void BinaryDataStorage::Describe(Engine::TypeBuilder<BinaryDataStorage>& type) {
    type.Base<DictionaryBasedDataStorageProvider>();
}

BinaryDataStorage::BinaryDataStorage(std::shared_ptr<AppSettingsPersistantProvider> provider) {
    KeepAndLoad(std::move(provider));
}

bool BinaryDataStorage::Deserialize(const Bytes& bytes) {
    std::optional<SettingsDictionary> loaded = BinaryUtility::DeserializeBinary(bytes);
    if (loaded) _dataDict = std::move(*loaded);
    return loaded.has_value();
}

std::optional<Bytes> BinaryDataStorage::Serialize() const {
    return BinaryUtility::SerializeBinary(_dataDict);
}

void JsonDataStorage::Describe(Engine::TypeBuilder<JsonDataStorage>& type) {
    type.Base<DictionaryBasedDataStorageProvider>();
}

JsonDataStorage::JsonDataStorage(std::shared_ptr<AppSettingsPersistantProvider> provider) {
    KeepAndLoad(std::move(provider));
}

std::optional<Value> JsonDataStorage::GetBoxed(const std::string& key, const Type& type) const {
    const SettingValue* setting = _dataDict.Find(key);
    if (!setting) return std::nullopt;
    // `std::get` cannot throw here as long as `SetBoxed` and `Deserialize`, which fill the
    // dictionary, store nothing but `JsonSetting`.
    const std::string& json = std::get<JsonSetting>(*setting).json;
    // A failed conversion answers a null value, not an absent one. `GetObject<int>` with a default
    // of 5 therefore gives 0 for it, and gives 5 for a missing key.
    return OrNothing<Value>([&] { return ZanJson::Deserialize(json).To(type); }).value_or(Value());
}

void JsonDataStorage::SetBoxed(const std::string& key, const Value& val) {
    Store(key, JsonSetting{ZanJson::Serialize(val)});
}

bool JsonDataStorage::Deserialize(const Bytes& bytes) {
    ZanJsonObject root;
    // Parsed into a local, so that `_dataDict` is cleared only once the root has proved to be a
    // dictionary.
    Engine::Guard([&] { root = ZanJson::Deserialize(Text::Decode(bytes)); });
    if (!root.IsDictionary()) return false;
    _dataDict.clear();
    for (const auto& [key, member] : *root.AsDictionary()) {
        _dataDict.emplace(key, JsonSetting{ZanJson::Serialize(member)});
    }
    return true;
}

std::optional<Bytes> JsonDataStorage::Serialize() const {
    return OrNothing<Bytes>([&] {
        ZanJsonObject::Dictionary members;
        for (const auto& [key, setting] : _dataDict) {
            // Parsed again so that the file holds nested JSON and not JSON inside quoted texts. An
            // error in one member gives up the whole result, and `Save` then writes nothing.
            members.emplace(key, ZanJson::Deserialize(std::get<JsonSetting>(setting).json));
        }
        return ZanFileUtil::GetBytes(ZanJson::Serialize(members));
    });
}

void EnginePrefsDataStorage::Describe(Engine::TypeBuilder<EnginePrefsDataStorage>& type) {
    type.Base<IAppSettingsProvider>();
}

bool EnginePrefsDataStorage::Save(AppSettingsPersistantProvider&) {
    // The values reached the preferences when they were set, so the provider has no part in saving
    // them.
    Preferences::Save();
    return true;
}

bool EnginePrefsDataStorage::HasKey(const std::string& key) const { return Preferences::Has(key); }

void EnginePrefsDataStorage::DeleteKey(const std::string& key) {
    Preferences::Delete(key);
    OnSave(*this);
}

std::optional<Value> EnginePrefsDataStorage::GetBoxed(const std::string& key,
                                                      const Type& type) const {
    const Type& wanted = WithoutHolder(type);
    // Comes before the key is looked up, so an unsupported type throws even for an absent key.
    RequirePreferenceType(wanted);
    if (!HasKey(key)) return std::nullopt;
    switch (wanted.kind) {
    case Type::Kind::Integer: return Preferences::GetInt(key);
    case Type::Kind::Float: return Preferences::GetFloat(key);
    // Booleans are parsed from text because `SetBoxed` stores them through its default case, as
    // text.
    case Type::Kind::Bool: return Text::ParseBool(Preferences::GetString(key));
    default: return Preferences::GetString(key);
    }
}

void EnginePrefsDataStorage::SetBoxed(const std::string& key, const Value& val) {
    // Null becomes a text because the check below needs a type to look at. The key exists
    // afterwards.
    const Value value = val.Unwrapped().IsNull() ? Value("") : val.Unwrapped();
    RequirePreferenceType(*value.GetType());
    switch (value.GetType()->kind) {
    case Type::Kind::Integer: Preferences::SetInt(key, value.Get<int>()); break;
    case Type::Kind::Float: Preferences::SetFloat(key, value.Get<float>()); break;
    default: Preferences::SetString(key, value.ToString());
    }
    OnSave(*this);
}

std::optional<Bytes> BinaryUtility::SerializeBinary(const SettingsDictionary& o) {
    return OrNothing<Bytes>([&] { return Nrbf::Write(o); });
}

void BinaryUtility::SerializeBinary(const std::string& path, const SettingsDictionary& o) {
    // When serializing fails, an existing file stays as it was.
    if (const std::optional<Bytes> bytes = SerializeBinary(o)) {
        ZanFileUtil::WriteAllBytes(path, *bytes);
    }
}

std::optional<SettingsDictionary> BinaryUtility::DeserializeBinary(ByteSpan bytes) {
    return OrNothing<SettingsDictionary>([&] { return Nrbf::Read(bytes); });
}

std::optional<SettingsDictionary> BinaryUtility::DeserializeBinary(const std::string& path) {
    if (!ZanFileUtil::IsFileExists(path)) return std::nullopt;
    // The temporary bytes live until `Read` returns, and the dictionary holds its own copies of
    // the texts.
    return OrNothing<SettingsDictionary>(
        [&] { return Nrbf::Read(ZanFileUtil::ReadAllBytes(path)); });
}

} // namespace Zandrel::Orvo
