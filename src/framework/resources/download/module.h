/// Lists the downloader's components.
#pragma once

namespace Engine {
struct Module;
}

namespace Zandrel::Orvo::AssetBundleManager {

void RegisterDownloads(Engine::Module& module);

} // namespace Zandrel::Orvo::AssetBundleManager
