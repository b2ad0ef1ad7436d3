/// Random picks, shuffling, slicing and joining of lists, by the game's one random generator.
#pragma once

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/reflect/type.h"

#include <algorithm>
#include <vector>

namespace Zandrel {

class ArrayExtension {
public:
    /// An element that is not in `exclude`; `T()` when there is none.
    template <class T>
    static T GetRandom(const std::vector<T>& array, const std::vector<T>& exclude = {}) {
        if (!HasAnyBut(array, exclude)) return T();
        while (true) {
            T pick = array[Engine::Random::Range(0, static_cast<int>(array.size()))];
            if (!Holds(exclude, pick)) return pick;
        }
    }

    /// `count` different elements. Throws when there are not that many to choose from.
    template <class T>
    static std::vector<T> GetRandomArray(const std::vector<T>& list, int count,
                                         std::vector<T> exclude = {}) {
        std::vector<T> picks;
        while (std::ssize(picks) < count) {
            if (!HasAnyBut(list, exclude)) throw Engine::ArgumentError("Too few elements to pick");
            picks.push_back(GetRandom(list, exclude));
            exclude.push_back(picks.back());
        }
        return picks;
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            std::swap(list[Engine::Random::Range(0, n)], list[n - 1]);
        }
    }

    /// At most `length` elements from `startIndex` on; -1 takes all the rest.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& array, int startIndex, int length = -1) {
        if (startIndex < 0 || length < -1) throw Engine::RangeError("Negative start or length");
        const auto first = array.begin() + std::min<std::ptrdiff_t>(startIndex, std::ssize(array));
        return {first, length == -1 || length > array.end() - first ? array.end() : first + length};
    }

    /// A null element counts as the empty text.
    template <class T>
    static std::string ToString(const std::vector<T>& array, std::string_view separator) {
        std::string joined;
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i > 0) joined += separator;
            const Engine::Value element = Engine::Value(T(array[i])).Unwrapped();
            if (!element.IsNull()) joined += element.ToString();
        }
        return joined;
    }

    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>& array) {
        return array.empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::optional<std::vector<T>>& array) {
        return !array || array->empty();
    }

private:
    template <class T>
    static bool Holds(const std::vector<T>& list, const T& element) {
        return std::find(list.begin(), list.end(), element) != list.end();
    }

    template <class T>
    static bool HasAnyBut(const std::vector<T>& list, const std::vector<T>& exclude) {
        return !std::ranges::all_of(list,
                                    [&](const T& element) { return Holds(exclude, element); });
    }
};

} // namespace Zandrel
