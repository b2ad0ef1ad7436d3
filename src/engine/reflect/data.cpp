/*
 * Turns JSON text into a tree of `Data` nodes and hands out their values. The builder walks the
 * parsed JSON and gives each node a place, which is a link to its parent's place plus a step of
 * its own. The accessors check a node's kind before they return anything, and a complaint about a
 * node ends in `Fail`, which follows those links up to the file's name.
 */
#include "engine/reflect/data.h"

#include "engine/core/error.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

using Json = nlohmann::ordered_json;

struct DataBuilder {
    static Data Build(const Json& json, std::shared_ptr<const Data::Place> parent,
                      std::string step) {
        Data data;
        // Asked before `parent` is moved from; afterwards it is null for every node, and each
        // would pass for the root.
        const bool isRoot = !parent;
        data.place = std::make_shared<Data::Place>(Data::Place{std::move(parent), std::move(step)});
        if (json.is_boolean()) {
            data.kind = Data::Kind::Bool;
            data.number = json.get<bool>();
        } else if (json.is_number()) {
            data.kind = Data::Kind::Number;
            data.number = json.get<double>();
        } else if (json.is_string()) {
            data.kind = Data::Kind::String;
            data.text = json.get<std::string>();
        } else if (json.is_array()) {
            data.kind = Data::Kind::Array;
            for (const Json& item : json) {
                // The size before the push is the item's index, so the first item's step is "[0]".
                data.children.push_back(
                    Build(item, data.place, fmt::format("[{}]", data.children.size())));
            }
        } else if (json.is_object()) {
            data.kind = Data::Kind::Object;
            for (const auto& [key, member] : json.items()) {
                // The steps bring their own separators: "a.json", ": size" and ".x" join into
                // "a.json: size.x".
                data.children.push_back(Build(member, data.place, (isRoot ? ": " : ".") + key));
                data.children.back().key = key;
            }
        }
        // A JSON null matches no branch above and keeps the default kind, `Null`.
        return data;
    }
};

Data Data::Parse(std::string_view text, std::string_view file) {
    constexpr int kMaxDepth = 200;
    const auto limitDepth = [file](int depth, Json::parse_event_t, Json&) {
        // `Build` calls itself for each level, so this limit bounds its recursion too.
        if (depth > kMaxDepth) throw ContentError(fmt::format("{}: nested too deeply", file));
        return true;
    };
    try {
        return DataBuilder::Build(Json::parse(text, limitDepth, true, true), nullptr,
                                  std::string(file));
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

void Data::Expect(Kind expected, std::string_view what) const {
    if (kind != expected) Fail(fmt::format("expected {}", what));
}

bool Data::Bool() const {
    Expect(Kind::Bool, "true or false");
    return number != 0;
}

double Data::Number() const {
    Expect(Kind::Number, "a number");
    return number;
}

const std::string& Data::String() const {
    Expect(Kind::String, "a text");
    return text;
}

const std::vector<Data>& Data::Items() const {
    Expect(Kind::Array, "a list");
    return children;
}

const std::vector<Data>& Data::Members() const {
    Expect(Kind::Object, "an object");
    return children;
}

const Data* Data::Find(std::string_view name) const {
    for (const Data& member : Members()) {
        if (member.key == name) return &member;
    }
    return nullptr;
}

const Data& Data::operator[](std::string_view name) const {
    const Data* member = Find(name);
    // The complaint bears the object's place, as an absent member has none.
    if (!member) Fail(fmt::format("\"{}\" is missing", name));
    return *member;
}

void Data::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Data& member : Members()) {
        if (std::ranges::count(names, member.key) == 0) {
            member.Fail(fmt::format("unknown key; the keys are {}", fmt::join(names, ", ")));
        }
    }
}

void Data::Fail(std::string_view problem) const {
    std::string where;
    // Goes from the node up to the file, so each step is put in front: ".x", then ": size.x", then
    // "a.json: size.x".
    for (const Place* at = place.get(); at; at = at->parent.get()) where.insert(0, at->step);
    throw ContentError(fmt::format("{}: {}", where, problem), UnreadableCause());
}

} // namespace Engine
