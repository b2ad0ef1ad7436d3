#include "product/module.h"

#include "engine/reflect/registry.h"

namespace Zandrel::Product {

void RegisterProduct() {
    [[maybe_unused]] Engine::Module& module = Engine::Registry::OpenModule("pello");
}

} // namespace Zandrel::Product
