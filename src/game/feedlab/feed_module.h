/*
 * Declares the call that registers the feeding scene's components.
 */
#pragma once

namespace Engine {
struct Module;
}

namespace Vodevez3::FeedScene {

void RegisterFeedScene(Engine::Module& module);

} // namespace Vodevez3::FeedScene
