/// Lists the classes of the service facade.
#pragma once

namespace Zandrel::Orvo {

void RegisterFacade();

} // namespace Zandrel::Orvo
