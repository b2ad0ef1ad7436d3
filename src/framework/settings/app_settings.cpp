/*
 * Makes the settings store on the first call of `Current`, fills it through the installed
 * persistence provider, and subscribes to its change event so that changes are written back. Later
 * calls return the same store. The stock provider turns a path in the application's data folder
 * into bytes and back, reading either the file or its copy. The typed getters go through
 * `GetObject` and share its treatment of absent and null values.
 */
#include "framework/settings/app_settings.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/files/path_util.h"
#include "framework/settings/data_storages.h"

namespace Zandrel::Orvo {
namespace {

AppSettingsPersistantProvider& InstalledProvider() {
    if (!AppSettings::PersistProvider) {
        throw Engine::NullReferenceError("AppSettings has no PersistProvider");
    }
    return *AppSettings::PersistProvider;
}

} // namespace

std::vector<std::string> AppSettingsPersistantProvider::FilePaths() const {
    return {PathUtil::Build(Engine::Application::Facts().dataFolder, kFileName)};
}

bool AppSettingsPersistantProvider::Save(const std::string& filePath, const Bytes& bytes,
                                         bool backUpFirst) {
    // Each write replaces its file whole or not at all, so a failure leaves nothing to restore.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (Engine::WriteKeptFile(filePath, text, backUpFirst)) return true;
    Engine::Log::Exception("Cannot write the settings to " + filePath);
    return false;
}

std::optional<Bytes> AppSettingsPersistantProvider::Load(const std::string& filePath,
                                                         bool fromBackUp) {
    const std::string path = fromBackUp ? filePath + kBackUpSuffix : filePath;
    std::optional<Bytes> bytes;
    if (ZanFileUtil::IsFileExists(path)) {
        // A read that throws leaves `bytes` empty, so the caller sees the same answer as for an
        // absent file.
        Engine::Guard([&] { bytes = ZanFileUtil::ReadAllBytes(path); });
    }
    return bytes;
}

std::optional<std::string> IAppSettingsProvider::GetString(const std::string& key) const {
    // The requested type is itself an optional, so an absent key and a stored null both give
    // nothing. The overload with a default gives that default for an absent key, but an empty text
    // for a stored null.
    return GetObject<std::optional<std::string>>(key);
}

std::string IAppSettingsProvider::GetString(const std::string& key,
                                            const std::string& defaultValue) const {
    return GetObject(key, defaultValue);
}

bool IAppSettingsProvider::GetBool(const std::string& key, bool defaultValue) const {
    return GetObject(key, defaultValue);
}

int IAppSettingsProvider::GetInt(const std::string& key, int defaultValue) const {
    return GetObject(key, defaultValue);
}

float IAppSettingsProvider::GetFloat(const std::string& key, float defaultValue) const {
    return GetObject(key, defaultValue);
}

const Engine::Type* AppSettings::DefaultAppSettingsProviderType =
    &Engine::TypeOf<BinaryDataStorage>();
std::shared_ptr<AppSettingsPersistantProvider> AppSettings::PersistProvider =
    std::make_shared<AppSettingsPersistantProvider>();

IAppSettingsProvider& AppSettings::Current() {
    static std::shared_ptr<IAppSettingsProvider> _current;
    if (_current) return *_current;

    const Engine::Type* type = DefaultAppSettingsProviderType;
    if (!type || !type->IsA(Engine::TypeOf<IAppSettingsProvider>())) {
        throw Engine::InvalidCastError(
            "DefaultAppSettingsProviderType is not assignable from \"IAppSettingsProvider\"");
    }
    const auto store = type->Create().Share<IAppSettingsProvider>();
    // A false result is no error: on a first start there is nothing to load, and the store serves
    // as it is.
    store->Load(InstalledProvider());
    store->OnSave.Add([](IAppSettingsProvider& sender) { sender.Save(InstalledProvider()); });
    // Assigned last, so that a throw in the steps above leaves `_current` empty and the next call
    // starts over.
    _current = store;
    return *_current;
}

} // namespace Zandrel::Orvo
