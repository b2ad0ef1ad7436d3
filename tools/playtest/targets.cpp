/*
 * Resolves a target in stages: first as coordinates, then as the ending of an object's path, and
 * last as a field whose held objects are taken. The objects found are probed with a grid of screen
 * points through the pointer dispatcher, so what counts is what a touch reaches, not the bounds of
 * the object. PointOn picks one of these hits, and ScribbleOver joins the rows into a zigzag.
 */
#include "targets.h"

#include "engine/input/pointer_dispatcher.h"
#include "engine/platform/application.h"
#include "engine/scene/component.h"
#include "script.h"

#include <fmt/format.h>

namespace Playtest {

using namespace Engine;

namespace {

using Objects = std::vector<Ref<SceneObject>>;
/// Screen points that reach the target, row by row from the top.
using Rows = std::vector<std::vector<Vec2>>;

std::optional<Vec2> AsCoordinates(std::string_view target) {
    if (const auto fractions = ParseScreenFractions(target)) return *fractions * Screen::Size();
    return {};
}

// Calls itself for the elements of a list, so nested lists work too. A component stands for the
// object that owns it.
void AddHeldObjects(const Value& value, Objects& objects) {
    const Type& type = *value.GetType();
    if (type.kind == Type::Kind::List) {
        for (std::size_t i = 0; i < type.count(value.Address()); ++i) {
            AddHeldObjects(Value::View(type.element(), type.at(value.Address(), i)), objects);
        }
    }
    const Ref<Object> held = value.AsObject();
    if (const auto object = held.As<SceneObject>()) objects.push_back(object);
    if (const auto component = held.As<Component>()) objects.push_back(component->Owner());
}

Objects FindByField(const std::string& target) {
    const std::size_t dot = target.rfind('.');
    if (dot == target.npos) return {};
    Objects objects;
    for (const auto& component : SceneObject::FindAllOfType<Component>(Inactive::Include)) {
        const Type& type = component->GetType();
        const FieldInfo* field = type.FindField(target.substr(dot + 1));
        // The dot in front makes only whole parts of a name match: "Shop.button" finds a type
        // "Game.Shop" but not "Game.BigShop". An inherited field is found under its declaring
        // class as well.
        const std::string ending = "." + target.substr(0, dot);
        if (field && (("." + type.fullName).ends_with(ending) ||
                      ("." + field->owner->fullName).ends_with(ending))) {
            AddHeldObjects(field->Get(Value::ViewObject(*component)), objects);
        }
    }
    return objects;
}

Objects Find(const std::string& target) {
    Objects objects;
    const std::string ending = "/" + target; // A leading slash then matches only a root.
    for (const auto& root : SceneObject::Roots()) {
        for (const auto& object : root->Subtree()) {
            // For the path "Menu/Play", the targets "Play" and "Menu/Play" match, while "/Play"
            // does not, since "//Menu/Play" does not end with "//Play".
            if (("//" + object->Path()).ends_with(ending)) objects.push_back(object);
        }
    }
    if (objects.empty()) objects = FindByField(target);
    if (objects.empty()) throw Error(fmt::format("there is no \"{}\"", target));
    return objects;
}

// Samples the middles of square cells: a width of 720 with a spacing of 20 gives x = 10, 30, up to
// 710. Rows without a hit are left out, so a row in the result has at least one point.
Rows Scan(const Ref<SceneObject>& object, float spacing) {
    Rows rows;
    for (float y = Screen::Size().y - spacing / 2; y > 0; y -= spacing) {
        std::vector<Vec2> row;
        for (float x = spacing / 2; x < Screen::Size().x; x += spacing) {
            const Ref<SceneObject> reached = PointerDispatcher::ReachAt({x, y}).hit.object;
            if (reached && reached->IsBelow(object)) row.emplace_back(x, y);
        }
        if (!row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

/// Of several objects with one name, the first that can be reached counts.
Rows Reach(const std::string& target) {
    const Objects objects = Find(target);
    // The coarse grid goes over all objects first. The fine one, with about eleven times as many
    // probes, runs only when that finds nothing, for targets that slip between the coarse points.
    for (const float columns : {36.0f, 120.0f}) {
        for (const auto& object : objects) {
            Rows rows = object->IsActive() ? Scan(object, Screen::Size().x / columns) : Rows();
            if (!rows.empty()) return rows;
        }
    }
    throw Error(fmt::format("no point of the screen reaches \"{}\"{}", target,
                            objects[0]->IsActive() ? "" : ", which is inactive"));
}

} // namespace

Vec2 PointOn(const std::string& target) {
    if (const auto point = AsCoordinates(target)) return *point;
    std::vector<Vec2> points;
    for (const auto& row : Reach(target)) points.insert(points.end(), row.begin(), row.end());
    Vec2 middle(0);
    for (const Vec2& point : points) middle += point / static_cast<float>(points.size());
    // The mean itself may lie in a gap, as with a ring, so the nearest point that was really
    // reached is returned.
    return std::ranges::min(points, {}, [&](Vec2 point) { return glm::distance(point, middle); });
}

std::vector<Vec2> ScribbleOver(const std::string& target) {
    if (const auto point = AsCoordinates(target)) return {*point};
    std::vector<Vec2> line;
    // Every other row is walked backwards, so the line goes on from the side where it ended. A row
    // with a single hit gives the same point twice.
    for (bool rightwards = true; const auto& row : Reach(target)) {
        line.push_back(rightwards ? row.front() : row.back());
        line.push_back(rightwards ? row.back() : row.front());
        rightwards = !rightwards;
    }
    return line;
}

} // namespace Playtest
