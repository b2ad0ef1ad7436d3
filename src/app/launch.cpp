#include "app/launch.h"

#include "app/modules.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "host/host.h"

#include <cstdio>
#include <filesystem>

namespace App {

using namespace Engine;

void Launch(const LaunchOptions& options) {
    Application::UsePackage(Application::DefaultPackageFolder());
    Application::UseUserFolder(options.userFolder);
    Application::Facts().systemLanguage = options.language;
    Random::Seed(options.seed);
    RegisterModules();
    Host::Install();
    World::Start();
}

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "pello-XXXXXX") {
    if (!mkdtemp(path.data())) throw Error("cannot make " + path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

Size ParseSize(const std::string& text) {
    constexpr int kSmallest = 16;
    constexpr int kLargest = 8192;
    Size size;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2 ||
        std::min(size.width, size.height) < kSmallest ||
        std::max(size.width, size.height) > kLargest) {
        throw ArgumentError("\"" + text + "\" is not a size like 720x1280");
    }
    return size;
}

} // namespace App
