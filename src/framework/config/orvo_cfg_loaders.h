/// Where the text of "orvo.cfg" comes from. The first registered loader other than the default one
/// is used.
#pragma once

#include "engine/reflect/type.h"

namespace Zandrel::Orvo {

class IOrvoCfgLoader {
public:
    virtual ~IOrvoCfgLoader() = default;
    virtual std::optional<std::string> Load() = 0;
};

/// Reads the built-in text resource.
class DefaultOrvoCfgLoader : public IOrvoCfgLoader {
public:
    static void Describe(Engine::TypeBuilder<DefaultOrvoCfgLoader>& type);
    std::optional<std::string> Load() override;
};

namespace Internal {

/// Reads the file at the root of the package, through the host.
class OrvoCfgLoaderInternal : public IOrvoCfgLoader {
public:
    static void Describe(Engine::TypeBuilder<OrvoCfgLoaderInternal>& type);
    std::optional<std::string> Load() override;
};

} // namespace Internal

} // namespace Zandrel::Orvo
