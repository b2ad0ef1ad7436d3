/// An animator's states, transitions and parameters, from an "*.animator.json" file.
/// docs/content.md has the format.
#pragma once

#include "engine/animation/state_machine.h"
#include "engine/assets/assets.h"

#include <array>

namespace Engine {

class AnimatorGraph : public Asset {
public:
    static constexpr std::array kExtensions = {".animator.json"};

    static std::shared_ptr<AnimatorGraph> Load(const AssetFile& file);
    static std::shared_ptr<AnimatorGraph> FromData(const Data& data);

    std::vector<GraphParameter> parameters;
    /// Never empty. Each is laid over the ones before it.
    std::vector<GraphLayer> layers;
};

} // namespace Engine
