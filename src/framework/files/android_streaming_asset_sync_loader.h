/// Reads a file that ships inside the Android package, which only the host can open.
#pragma once

#include "framework/files/zan_file_util.h"

namespace Zandrel::Orvo {

class AndroidStreamingAssetSyncLoader {
public:
    /// `path` is relative to the package's assets folder. A failure is logged, never thrown.
    static std::optional<Bytes> LoadFile(std::string path);
};

} // namespace Zandrel::Orvo
