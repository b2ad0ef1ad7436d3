/*
 * Registers the functions through which settings are read, written and reconfigured by name. Reads
 * and writes go to `AppSettings::Current()`, so the first of them creates the store, while the two
 * `Change` methods set the static fields it is made from. A change of the store's class must
 * therefore come before the first read or write.
 */
#include "framework/settings/app_settings_uni_api.h"

#include "engine/core/log.h"
#include "framework/settings/app_settings.h"

namespace Zandrel::Orvo {
namespace {

using Engine::Type;
using Engine::Value;
using Key = const std::string&;

template <class T>
T Read(Key key) {
    return AppSettings::Current().GetObject<T>(key);
}

template <class T>
T ReadOr(Key key, T defaultValue) {
    return AppSettings::Current().GetObject<T>(key, std::move(defaultValue));
}

// The default replaces an absent key and nothing else: a stored null comes back as null, even when
// `type` is a number.
Value GetOr(const Type* type, Key key, const Value& defaultValue) {
    if (!type) throw Engine::ArgumentError("type");
    return AppSettings::Current().GetBoxed(key, *type).value_or(defaultValue);
}

/// The default is zero for numbers, booleans and enumerations, and null for the rest.
Value Get(const Type* type, Key key) {
    using enum Type::Kind;
    // A null `type` counts as `Any` here so that it is not dereferenced; `GetOr` then throws for
    // it.
    const Type::Kind kind = type ? type->kind : Any;
    const bool hasZero = kind == Bool || kind == Integer || kind == Float || kind == Enum;
    return GetOr(type, key, hasZero ? type->Create() : Value());
}

// The type goes unused because the value carries its own.
void Set(const Type*, Key key, const Value& val) { AppSettings::Current().SetBoxed(key, val); }
bool HasKey(Key key) { return AppSettings::Current().HasKey(key); }
void DeleteKey(Key key) { AppSettings::Current().DeleteKey(key); }

} // namespace

void AppSettingsUniApi::Describe(Engine::TypeBuilder<AppSettingsUniApi>& type) {
    using Text = std::optional<std::string>;
    type.Method("HasKey", &HasKey);
    type.Method("GetString", &Read<Text>).Method("GetString", &ReadOr<Text>);
    type.Method("GetBool", &Read<bool>).Method("GetBool", &ReadOr<bool>);
    type.Method("GetInt", &Read<int>).Method("GetInt", &ReadOr<int>);
    type.Method("GetFloat", &Read<float>).Method("GetFloat", &ReadOr<float>);
    type.Method("Get", &Get, 1).Method("Get", &GetOr, 1).Method("Set", &Set, 1);
    type.Method("DeleteKey", &DeleteKey).Method("ChangeProvider", &ChangeProvider);
    type.Method("ChangePersistantProvider", &ChangePersistantProvider);
}

void AppSettingsUniApi::ChangeProvider(const Type* providerType) {
    // Not tested here: `AppSettings::Current` throws when it comes to make a store from an
    // unsuitable type.
    AppSettings::DefaultAppSettingsProviderType = providerType;
}

void AppSettingsUniApi::ChangePersistantProvider(const Type* providerType) {
    if (!providerType || !providerType->IsA(Engine::TypeOf<AppSettingsPersistantProvider>())) {
        Engine::Log::Error("providerType不是有效的AppSettingsPersistantProvider");
        return;
    }
    // When creating the instance throws, the assignment is not reached and the previous provider
    // stays installed.
    Engine::Guard([&] {
        AppSettings::PersistProvider =
            providerType->Create().Share<AppSettingsPersistantProvider>();
    });
}

} // namespace Zandrel::Orvo
