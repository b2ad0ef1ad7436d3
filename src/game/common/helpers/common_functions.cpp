/*
 * Helpers without state of their own: one clones a built-in template and hands it over awake but
 * out of view, the others turn text into numbers or colours.
 */
#include "game/common/helpers/common_functions.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "game/common/extensions.h"

namespace Vodevez3::Common {

using namespace Engine;

namespace {

constexpr Vec3 kOutOfSight(0, 100, 0);
constexpr std::size_t kColorDigits = 8;

} // namespace

Ref<SceneObject>
CommonFunctions::InstantiateResourceAtDefaultPosition(const std::string& resourceLocation) {
    const auto source = Resources::Load<Template>(resourceLocation);
    if (!source) {
        Log::Error("Cannot instantaite a null object: " + resourceLocation);
        return nullptr;
    }
    // Under an inactive parent it can be placed before its components are created.
    const auto wings = SceneObject::Create("");
    wings->SetActive(false);
    // The parent is still used below, so this relies on the removal waiting until the clone has
    // been moved out.
    Destroy(wings);
    const auto object = Instantiate(source, wings);
    object->SetLocalPosition(kOutOfSight);
    object->SetLocalRotation(kNoRotation);
    object->SetActive(true);
    // Leaving the inactive parent is what wakes the object; keeping the local values makes (0,
    // 100, 0) its world position.
    object->SetParent(nullptr, Keep::Local);
    return object;
}

std::vector<int> CommonFunctions::ParseStringList(const std::vector<std::string>& texts) {
    return Extensions::ParseToIntArray(texts);
}

Color CommonFunctions::HexToColor(std::string_view hexString) {
    // Prefixes are stripped in this order: "#0xFF8800FF" leaves "FF8800FF", while "0x#FF8800FF"
    // keeps its "#" and fails the length test.
    if (hexString.starts_with('#')) hexString.remove_prefix(1);
    if (hexString.starts_with("0x") || hexString.starts_with("0X")) hexString.remove_prefix(2);
    if (hexString.size() != kColorDigits) {
        throw ArgumentError(fmt::format("{0} is not a valid color string.", hexString));
    }
    return Color::FromHex(fmt::format("#{}", hexString));
}

} // namespace Vodevez3::Common
