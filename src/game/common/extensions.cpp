/*
 * Turns values into text and back, draws numbers in random order and makes small changes to scene
 * objects, keeping no state between calls. The vector functions of all three sizes share two
 * templates, `Precise` for writing and `ParseVector` for reading. Bad input is met in different
 * ways: `ParseVector` logs it and gives zeros, `ToFloat` quietly gives 0, and `ParseToIntArray`
 * lets the exception out.
 */
#include "game/common/extensions.h"

#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/collider_rays.h"
#include "engine/render/camera.h"
#include "framework/text/parse.h"
#include "framework/text/string_extension.h"
#include "game/common/analytics/data_collection.h"

namespace Vodevez3::Common {
namespace {

template <class Vector>
std::string Precise(const Vector& vector) {
    // Reads the components as one run of memory from `x`, so `Vector` must keep them side by side.
    // The doubled braces print as single ones round the list, and `.4f` applies to each component.
    return fmt::format("{{{:.4f}}}", fmt::join(&vector.x, &vector.x + Vector::length(), ", "));
}

template <class Vector>
Vector ParseVector(std::string_view text) {
    try {
        const auto parts = Zandrel::StringExtension::Split(text, ',');
        Vector vector;
        // `at` throws when there are too few parts, which sends "1" for a two-part vector to the
        // handler below. Parts beyond the vector's length are ignored: "1,2,3" read as two gives
        // (1, 2).
        for (int i = 0; i < Vector::length(); ++i)
            vector[i] = Zandrel::Text::ParseFloat(parts.at(i));
        return vector;
    } catch (const std::exception& error) {
        Engine::Log::Error(
            fmt::format("ParseVector{} ({}) error: {}", Vector::length(), text, error.what()));
        return Vector(0);
    }
}

} // namespace

std::vector<int> Extensions::GenerateNumber(int count) {
    std::vector<int> left(count), drawn;
    std::iota(left.begin(), left.end(), 0);
    // Each number drawn is taken out of `left`, so none can repeat and the loop ends after `count`
    // turns. A count of 0 gives an empty list; a negative one is not allowed.
    while (!left.empty()) {
        const auto pick = left.begin() + Engine::Random::Range(0, static_cast<int>(left.size()));
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

std::string Extensions::ToDescription(DataCollectionType type) {
    const auto* member =
        Engine::TypeOf<DataCollectionType>().FindEnumerator(static_cast<std::int64_t>(type));
    // The text is the description registered with the enumerator, not the enumerator's own name.
    return member ? member->description : "";
}

std::string Extensions::ToStringScene(SceneType sceneType) {
    switch (sceneType) {
    case SceneType::Microphone: return "MicrophoneRequest";
    case SceneType::Main: return "主场景";
    case SceneType::Loading: return "Loading界面";
    case SceneType::Resting: return "RestScene";
    case SceneType::Eating: return "喂食场景";
    case SceneType::Planting: return "种花场景";
    case SceneType::MagicLab: return "魔法实验室";
    case SceneType::Dressing: return "换装场景";
    // `NONE` ends here, as does any value outside the enum.
    default: return "";
    }
}

float Extensions::ToFloat(std::string_view text) {
    try {
        return Zandrel::Text::ParseFloat(text);
    } catch (const Engine::Error&) {
        return 0;
    }
}

std::string Extensions::ToPreciseString(Engine::Vec2 vector) { return Precise(vector); }
std::string Extensions::ToPreciseString(Engine::Vec3 vector) { return Precise(vector); }
std::string Extensions::ToPreciseString(Engine::Vec4 vector) { return Precise(vector); }

Engine::Vec2 Extensions::ParseToVector2(std::string_view text) {
    return ParseVector<Engine::Vec2>(text);
}

Engine::Vec3 Extensions::ParseToVector3(std::string_view text) {
    return ParseVector<Engine::Vec3>(text);
}

Engine::Vec4 Extensions::ParseToVector4(std::string_view text) {
    return ParseVector<Engine::Vec4>(text);
}

std::vector<int> Extensions::ParseToIntArray(const std::vector<std::string>& texts) {
    std::vector<int> numbers;
    // One text that fails to parse ends the whole call, and the numbers read before it are lost.
    for (const std::string& text : texts) numbers.push_back(Zandrel::Text::ParseInt(text));
    return numbers;
}

Engine::Vec3 Extensions::Modular(Engine::Vec3 vector, float factor) {
    // With a factor of 2, (5.5, -5.5, 2) becomes (1.5, -1.5, 0). A factor of 0 gives NaN.
    return {std::fmod(vector.x, factor), std::fmod(vector.y, factor), std::fmod(vector.z, factor)};
}

void Extensions::DestroyAllChildren(Engine::Ref<Engine::SceneObject> parent) {
    for (const auto& child : parent->Children()) {
        child->SetParent(nullptr);
        Engine::Destroy(child);
    }
}

void Extensions::SwitchRaycaster(Engine::Ref<Engine::Camera> camera, bool on) {
    // A camera without the component is left as it is; none is added.
    if (const auto rays = camera->GetComponent<Engine::ColliderRays>()) rays->SetEnabled(on);
}

} // namespace Vodevez3::Common
