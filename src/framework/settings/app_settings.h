/// The key/value store for what must survive a restart: loaded on first use, saved on every
/// change. Main thread only.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/files.h"
#include "engine/reflect/type.h"
#include "framework/files/zan_file_util.h"

namespace Zandrel::Orvo {

/// Names the settings files and moves their bytes, keeping the previous content in a ".bak" copy.
class AppSettingsPersistantProvider {
public:
    static constexpr const char* kFileName = ".appsettings";
    static constexpr const char* kBackUpSuffix = Engine::kKeptCopySuffix;

    virtual ~AppSettingsPersistantProvider() = default;

    /// Tried in order: the first that yields settings is read, the first that accepts is written.
    virtual std::vector<std::string> FilePaths() const;
    /// Answers whether the bytes are safely stored. `backUpFirst` is false when the file is not
    /// known to be good: copying it could destroy the only content that is.
    virtual bool Save(const std::string& filePath, const Bytes& bytes, bool backUpFirst);
    virtual std::optional<Bytes> Load(const std::string& filePath, bool fromBackUp);
};

/// Holds the keys and values. Reading a value as another type than it has throws.
class IAppSettingsProvider {
public:
    virtual ~IAppSettingsProvider() = default;

    /// Raised after every change.
    Engine::Event<IAppSettingsProvider&> OnSave;

    virtual bool Load(AppSettingsPersistantProvider& provider) = 0;
    virtual bool Save(AppSettingsPersistantProvider& provider) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    /// Nothing when the key is absent, and a null value when that is what was stored.
    virtual std::optional<Engine::Value> GetBoxed(const std::string& key,
                                                  const Engine::Type& type) const = 0;
    virtual void SetBoxed(const std::string& key, const Engine::Value& val) = 0;

    template <class T>
    T GetObject(const std::string& key, T defaultValue = T()) const {
        const std::optional<Engine::Value> stored = GetBoxed(key, Engine::TypeOf<T>());
        if (!stored) return defaultValue;
        return stored->IsNull() ? T() : stored->As<T>();
    }
    template <class T>
    void SetValue(const std::string& key, const T& val) {
        SetBoxed(key, Engine::Value(val));
    }

    std::optional<std::string> GetString(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    bool GetBool(const std::string& key, bool defaultValue = false) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
};

class AppSettings {
public:
    /// The class of the store, `BinaryDataStorage` at first. It counts only before the first use.
    static const Engine::Type* DefaultAppSettingsProviderType;
    /// Used by the first load and by every later save.
    static std::shared_ptr<AppSettingsPersistantProvider> PersistProvider;

    static IAppSettingsProvider& Current();
};

} // namespace Zandrel::Orvo
