/// An XML property list.
#pragma once

#include "engine/reflect/type.h"
#include "framework/util/ordered_map.h"

#include <iosfwd>

namespace Zandrel::Product {

/// A value is a `std::string`, an `int`, a `float`, a `bool`, a nested `PList` or an `Array`.
class PList {
public:
    using Array = std::vector<Engine::Value>;

    /// These throw on a malformed document, keeping what was read up to there.
    void Load(std::span<const std::uint8_t> bytes);
    void Load(const std::string& path);
    void Load(std::istream& stream);
    std::string ToString() const;
    bool Save(const std::string& path) const;

    /// `key` is a path with '/' between its steps.
    Engine::Value GetValue(const std::string& key, const Engine::Value& defaultValue = {}) const;
    /// Throws for a value of another type.
    template <class T>
    T GetValue(const std::string& key, const T& defaultValue) const {
        return GetValue(key, Engine::Value(defaultValue)).template Get<T>();
    }

    Orvo::OrderedMap<std::string, Engine::Value> entries;
};

class EscapeTipManager {
public:
    /// "Press again to leave" in the app's language; empty when there is no such text.
    static std::string GetTip();
};

} // namespace Zandrel::Product
