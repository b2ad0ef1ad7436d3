#include "game/feedlab/feed_module.h"

#include "engine/reflect/registry.h"
#include "game/feedlab/character/scene_internactive.h"

namespace Vodevez3::FeedScene {

void RegisterFeedScene(Engine::Module& module) { module.Add<SceneInternactive>(); }

} // namespace Vodevez3::FeedScene
