/// Odds and ends of the older lab.
#pragma once

#include "engine/scene/component.h"

#include <map>

namespace Engine {
class Animator;
class Renderer;
class TextAsset;
class Texture;
} // namespace Engine

namespace Vodevez3::PipeLab {

/// Only holds a mesh.
class MachesReferAnimator : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MachesReferAnimator>& type);

    Engine::Ref<Engine::Renderer> mesh;
};

/// Only marks an object.
class EnterStateMachine : public Engine::Component {};

struct StringInfo {};

/// Writes a sample list of animator descriptions as XML, when it first runs.
class SeriList : public Engine::Component {
public:
    struct Node {
        std::string name;
        int id = 0;
        std::string tel;
    };

    static void Describe(Engine::TypeBuilder<SeriList>& type);

    /// Counts from the game's data folder, and may not leave it.
    std::string path = "animators.xml";
    std::vector<Node> nodes;

private:
    void OnFirstRun() override;
};

/// Plays a character's states and changes its face.
class AnimatorController {
public:
    AnimatorController(Engine::Ref<Engine::Animator> animator, Engine::Ref<Engine::Renderer> face);

    /// `transition` is the share of the state for which it fades in.
    void PlayAnimator(const std::string& stateName, float transition, bool isStopSound);
    void PlyerChangeFace(std::shared_ptr<Engine::Texture> texture);

    std::map<int, std::string> soundPath;
    std::map<int, int> effectDic;

private:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Renderer> face;
    std::shared_ptr<Engine::TextAsset> song; ///< Not consulted, and null when it does not ship.
};

} // namespace Vodevez3::PipeLab
