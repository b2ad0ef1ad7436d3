/// The back key of international builds: it presses the button that it stands for in each scene,
/// and on the title it asks twice before quitting.
#pragma once

#include "product/backkey/escape_modules.h"

class GoogleChannelBack : public Zandrel::Product::QuibEscapeInternationalModuleBase {
public:
    static void Describe(Engine::TypeBuilder<GoogleChannelBack>& type);

private:
    void OnEscape(const std::string& sceneName) override;
    void OnEscapeInHub();
};
