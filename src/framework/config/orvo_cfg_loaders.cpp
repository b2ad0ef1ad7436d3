/*
 * Supplies the raw configuration text from one of two places, a built-in text asset or a file in
 * the package. Both loaders decode the bytes through `Text::Decode` and return nullopt when there
 * is nothing to read.
 */
#include "framework/config/orvo_cfg_loaders.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "framework/config/orvo_cfg.h"
#include "framework/files/android_streaming_asset_sync_loader.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo {

void DefaultOrvoCfgLoader::Describe(Engine::TypeBuilder<DefaultOrvoCfgLoader>& type) {
    type.Base<IOrvoCfgLoader>();
}

std::optional<std::string> DefaultOrvoCfgLoader::Load() {
    const auto asset = Engine::Resources::Find<Engine::TextAsset>(OrvoCfg::BUILD_EXPORT_PATH);
    if (!asset) return std::nullopt;
    return Text::Decode(Text::AsBytes(asset->text));
}

void Internal::OrvoCfgLoaderInternal::Describe(Engine::TypeBuilder<OrvoCfgLoaderInternal>& type) {
    type.Base<IOrvoCfgLoader>();
}

std::optional<std::string> Internal::OrvoCfgLoaderInternal::Load() {
    if (const auto bytes = AndroidStreamingAssetSyncLoader::LoadFile(OrvoCfg::BUILD_EXPORT_PATH)) {
        return Text::Decode(*bytes);
    }
    // Logged but not thrown: `LoadDocument` turns the nullopt into empty text, and the document
    // ends up without sections.
    Engine::Log::Error("无法读取orvo.cfg");
    return std::nullopt;
}

} // namespace Zandrel::Orvo
