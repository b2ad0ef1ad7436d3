/// The modules of the whole game, in load order.
#pragma once

namespace App {

void RegisterModules();

} // namespace App
