/// Lists the classes of the framework's two modules.
#pragma once

namespace Zandrel::Orvo {

void RegisterFramework();

} // namespace Zandrel::Orvo
