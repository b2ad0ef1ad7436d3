/// The stores that `AppSettings` can be made from.
#pragma once

#include "framework/settings/app_settings.h"
#include "framework/settings/setting_value.h"

#include <set>

namespace Zandrel::Orvo {

/// Keeps the settings in memory and moves them as a whole through a persistence provider.
class DictionaryBasedDataStorageProvider : public IAppSettingsProvider {
public:
    static void Describe(Engine::TypeBuilder<DictionaryBasedDataStorageProvider>& type);

    /// With the provider that the store was made with; they throw when there is none.
    bool Load() { return Load(KeptProvider()); }
    bool Save() { return Save(KeptProvider()); }

    bool Load(AppSettingsPersistantProvider& provider) override;
    bool Save(AppSettingsPersistantProvider& provider) override;
    bool HasKey(const std::string& key) const override { return _dataDict.contains(key); }
    void DeleteKey(const std::string& key) override;
    std::optional<Engine::Value> GetBoxed(const std::string& key,
                                          const Engine::Type& type) const override;
    void SetBoxed(const std::string& key, const Engine::Value& val) override;

    /// Replaces the content; false, with the content unchanged, when the bytes are no settings.
    virtual bool Deserialize(const Bytes& bytes) = 0;
    virtual std::optional<Bytes> Serialize() const = 0;

protected:
    /// For the constructors of concrete stores: a base's could not reach their `Deserialize`.
    void KeepAndLoad(std::shared_ptr<AppSettingsPersistantProvider> provider);
    void Store(const std::string& key, SettingValue value);

    SettingsDictionary _dataDict;

private:
    AppSettingsPersistantProvider& KeptProvider() const;

    std::shared_ptr<AppSettingsPersistantProvider> _provider;
    /// Files that failed to load or to be written, and so must not replace their copy.
    std::set<std::string> doubtfulPaths;
};

/// The default store: an MS-NRBF file.
class BinaryDataStorage : public DictionaryBasedDataStorageProvider {
public:
    static void Describe(Engine::TypeBuilder<BinaryDataStorage>& type);

    BinaryDataStorage() = default;
    explicit BinaryDataStorage(std::shared_ptr<AppSettingsPersistantProvider> provider);

    bool Deserialize(const Bytes& bytes) override;
    std::optional<Bytes> Serialize() const override;
};

/// A JSON file. Values convert as `ZanJsonObject::To` converts them.
class JsonDataStorage : public DictionaryBasedDataStorageProvider {
public:
    static void Describe(Engine::TypeBuilder<JsonDataStorage>& type);

    JsonDataStorage() = default;
    explicit JsonDataStorage(std::shared_ptr<AppSettingsPersistantProvider> provider);

    std::optional<Engine::Value> GetBoxed(const std::string& key,
                                          const Engine::Type& type) const override;
    void SetBoxed(const std::string& key, const Engine::Value& val) override;
    bool Deserialize(const Bytes& bytes) override;
    std::optional<Bytes> Serialize() const override;
};

/// No file of its own: texts, integers, floats and booleans in the engine's preference store.
class EnginePrefsDataStorage : public IAppSettingsProvider {
public:
    static void Describe(Engine::TypeBuilder<EnginePrefsDataStorage>& type);

    bool Load(AppSettingsPersistantProvider&) override { return true; }
    bool Save(AppSettingsPersistantProvider&) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    std::optional<Engine::Value> GetBoxed(const std::string& key,
                                          const Engine::Type& type) const override;
    void SetBoxed(const std::string& key, const Engine::Value& val) override;
};

/// Text-to-object dictionaries as MS-NRBF. Errors are logged and answered with nothing.
class BinaryUtility {
public:
    static std::optional<Bytes> SerializeBinary(const SettingsDictionary& o);
    static void SerializeBinary(const std::string& path, const SettingsDictionary& o);
    static std::optional<SettingsDictionary> DeserializeBinary(ByteSpan bytes);
    static std::optional<SettingsDictionary> DeserializeBinary(const std::string& path);
};

} // namespace Zandrel::Orvo
