/// The modules of the program and their classes, in load order. Each module lists its classes by
/// hand, so the order is fixed and the linker drops nothing.
#pragma once

#include "engine/reflect/type.h"

#include <list>

namespace Engine {

struct Module {
    std::string name;
    std::vector<const Type*> types;
    /// Called once when the application loads, before the first scene.
    std::vector<void (*)()> onLoad;

    template <class... Types>
    void Add() {
        (types.push_back(&TypeOf<Types>()), ...);
    }
};

namespace Registry {

/// The module of that name; a new one goes last.
Module& OpenModule(std::string_view name);
const std::list<Module>& Modules();

/// A listed class by its full name, or by any dotted ending of it that only one class has
/// ("GameManager", "DressScene.GameManager"). Null when there is none; throws when there are two.
const Type* Find(std::string_view name);
/// Any type that `TypeOf` has seen, listed or not.
const Type* Find(const std::type_info& info);

} // namespace Registry

} // namespace Engine
