/// Lists the product layer's classes in the application module.
#pragma once

namespace Zandrel::Product {

void RegisterProduct();

} // namespace Zandrel::Product
