/// The rules by which a touch on the character chooses an animation, as a scene writes them.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vodevez3::FeedScene {

enum class CharInteractMode { Touch, Swipe };
enum class CharInteractParamCompareMode { Equal, Greater, Less };
enum class CharInteractSetterMode { Replace, Add, Sub };

void Describe(Engine::TypeBuilder<CharInteractMode>& type);
void Describe(Engine::TypeBuilder<CharInteractParamCompareMode>& type);
void Describe(Engine::TypeBuilder<CharInteractSetterMode>& type);

/// One of the manager's current values or, in a rule, a condition on it.
struct CharInteractParam {
    static void Describe(Engine::TypeBuilder<CharInteractParam>& type);

    /// Text that is no number is neither greater nor less than anything.
    bool HoldsFor(const std::string& current) const;

    std::string name;
    std::string value;
    CharInteractParamCompareMode mode = CharInteractParamCompareMode::Equal;
};

struct CharInteractSetter {
    static void Describe(Engine::TypeBuilder<CharInteractSetter>& type);

    /// The new value. Sums of text that is no number leave it as it is.
    std::string AppliedTo(const std::string& current) const;

    std::string name;
    std::string value;
    CharInteractSetterMode mode = CharInteractSetterMode::Replace;
};

struct CharInteractData {
    static void Describe(Engine::TypeBuilder<CharInteractData>& type);

    /// A condition on a name that `current` lacks is skipped.
    bool ConditionsHold(const std::vector<CharInteractParam>& current) const;
    std::string ToString() const;

    CharInteractMode mode = CharInteractMode::Touch;
    Engine::Ref<Engine::SceneObject> bodyPart; ///< Only its name counts.
    std::string triggerName;
    std::vector<CharInteractParam> parameters;
};

} // namespace Vodevez3::FeedScene
