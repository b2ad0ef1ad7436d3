/// Back-key modules for the multi-game build. The back-key controller installs none of them: a
/// scene places one, with "IsActive" set.
#pragma once

#include "framework/json/zan_json_object.h"
#include "product/backkey/escape_modules.h"

namespace Engine {
class Texture;
}

namespace Zandrel::Product {

class ZanServerDataExchange;

/// The app that the exit dialog recommends.
struct SuperAppEscapeData {
    static void Describe(Engine::TypeBuilder<SuperAppEscapeData>& type);

    /// Its key in this build's store.
    std::string AppKey() const;

    std::optional<std::string> image, vertical_image, open_url, logo, app_name, app_key,
        app_a005_key, oppo_app_key;
};

/// Opens the exit dialog, and keeps a recommended app and its picture ready for it across runs.
class SuperAppEscape : public QuibEscapeModuleBase {
public:
    static constexpr auto APP_SETTINGS_KEY = "SuperAppEscape";

    static void Describe(Engine::TypeBuilder<SuperAppEscape>& type);
    static std::string EscapeImagePath();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEscapeClick() override;

    bool HasRecommendation() const { return escapeData && escapeImage; }
    void LoadCache();
    void TimerCheckData(int count);
    Engine::Routine GetEscapeData();
    void HandleEscapeData(const Orvo::ZanJsonObject::List& list);
    /// Adopts the record together with its picture, once that is safely on disk.
    Engine::Routine SaveEscapeImage(SuperAppEscapeData record);
    void Adopt(const SuperAppEscapeData& record);

    std::shared_ptr<ZanServerDataExchange> sde;
    Engine::RoutineHandle download;
    std::optional<SuperAppEscapeData> escapeData;
    std::shared_ptr<Engine::Texture> escapeImage;
};

/// No dialog: a tip at the first press, and a second press leaves.
class SuperAppEscapeNotZh : public DoublePressEscapeModule {
public:
    static void Describe(Engine::TypeBuilder<SuperAppEscapeNotZh>& type);
};

/// The outline of an international module. The controller installs the one that is called
/// `GoogleChannelBack`, whose `OnEscape` goes back from the scene of that name.
class GoogleChannelBackExample : public QuibEscapeInternationalModuleBase {
public:
    static void Describe(Engine::TypeBuilder<GoogleChannelBackExample>& type);

private:
    void OnEscape(const std::string& /*sceneName*/) override {}
};

} // namespace Zandrel::Product
