/// Odds and ends of the activity scenes: shuffles, XML, and fitting costumes to the character.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "framework/text/unicode.h"
#include "framework/xml/xml_utility.h"

#include <span>

class Utility {
public:
    /// Shuffles so that no item keeps its place: the new order is one cycle through all positions.
    template <class T>
    static void OutOfOrder(std::vector<T>& list) {
        for (int i = 1; i < std::ssize(list); ++i)
            std::swap(list[i], list[Engine::Random::Range(0, i)]);
    }

    /// Swaps random pairs, and answers the same list.
    template <class T>
    static std::vector<T>& RandomList(std::vector<T>& randomList) {
        const auto count = static_cast<int>(randomList.size());
        for (int i = 0; i < count; ++i) {
            const int a = Engine::Random::Range(0, count);
            const int b = Engine::Random::Range(0, count);
            std::swap(randomList[a], randomList[b]);
        }
        return randomList;
    }

    /// UTF-8 unless a byte-order mark says otherwise. An error is logged and answered with nothing.
    template <class T>
    static std::optional<T> DeserializeXml(std::span<const std::uint8_t> bytes) {
        const std::string text = Zandrel::Text::Decode(bytes);
        return Zandrel::Orvo::XmlUtility::DeserializeXml<T>(std::string_view(text));
    }
    /// The same, in the encoding that the document declares.
    template <class T>
    static std::optional<T> DeserializeXml1(std::span<const std::uint8_t> bytes) {
        return Zandrel::Orvo::XmlUtility::DeserializeXml<T>(bytes);
    }

    /// Takes the merged costume off `target`, then merges the skinned meshes of `source` onto its
    /// skeleton, or, without `isSkinCombine`, just shows `source`.
    static void AddSkinnedMeshFromModle(Engine::Ref<Engine::SceneObject> target,
                                        Engine::Ref<Engine::SceneObject> source,
                                        bool isSkinCombine);
    /// Runs in place of showing the wings model: the dress-up scene shows its wing and halo parts.
    static inline Engine::Action showWingParts;

    /// Under a parent, the instance is upright, unscaled and on the parent's layer.
    static Engine::Ref<Engine::SceneObject>
    InstantiateGO(const std::shared_ptr<Engine::Template>& source,
                  Engine::Ref<Engine::SceneObject> parent, Engine::Vec3 localPosition);
};
