/// The settings store as the service facade reaches it, by name.
#pragma once

#include "engine/reflect/type.h"
#include "framework/uni_api/uni_api_attributes.h"

namespace Zandrel::Orvo {

class AppSettingsUniApi {
public:
    static constexpr UniApi::UniApiModuleAttribute kModule{"AppSettings", "应用设置的读写"};

    static void Describe(Engine::TypeBuilder<AppSettingsUniApi>& type);

    static void ChangeProvider(const Engine::Type* providerType);
    /// Logs an error, and changes nothing, unless an instance of the class can serve.
    static void ChangePersistantProvider(const Engine::Type* providerType);
};

} // namespace Zandrel::Orvo
