/// The settings store as the service facade reaches it, by name.
#pragma once

#include "engine/reflect/type.h"

namespace Zandrel::Orvo {

class AppSettingsUniApi {
public:
    static void Describe(Engine::TypeBuilder<AppSettingsUniApi>& type);

    static void ChangeProvider(const Engine::Type* providerType);
    /// Logs an error, and changes nothing, unless an instance of the class can serve.
    static void ChangePersistantProvider(const Engine::Type* providerType);
};

} // namespace Zandrel::Orvo
