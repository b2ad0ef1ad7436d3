#include "framework/resources/download/module.h"

#include "engine/reflect/registry.h"
#include "framework/resources/download/domain_manager.h"
#include "framework/resources/download/download_sound_manager.h"
#include "framework/resources/download/package_downloader.h"
#include "framework/resources/download/sectioned_file_stream_debug_drawer.h"

namespace Zandrel::Orvo::AssetBundleManager {

void RegisterDownloads(Engine::Module& module) {
    module.Add<PackageDownloader, DomainManager, DownloadSoundManager,
               Downloading::SectionedFileStreamDebugDrawer>();
}

} // namespace Zandrel::Orvo::AssetBundleManager
