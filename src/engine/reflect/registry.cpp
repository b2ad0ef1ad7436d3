/*
 * Keeps one program-wide store of types under two indexes: the modules' lists, searched by name,
 * and a map that `MakeType` fills, searched by C++ type. The mutex covers only the map, so no
 * module may be added or filled while another thread searches by name.
 */
#include "engine/reflect/registry.h"

#include <fmt/format.h>

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

struct Store {
    std::list<Module> modules;
    std::mutex mutex; // A worker may be the first to ask for a type.
    std::unordered_map<std::type_index, const Type*> byInfo;
};

Store& TheStore() {
    static auto* store = new Store; // Static values need their types to the very end.
    return *store;
}

bool EndsWithDotted(std::string_view fullName, std::string_view ending) {
    // The character before the ending must be a dot: "GameManager" fits "DressScene.GameManager"
    // but not "MyGameManager".
    return fullName.size() > ending.size() && fullName.ends_with(ending) &&
           fullName[fullName.size() - ending.size() - 1] == '.';
}

} // namespace

const Type& Detail::MakeType(const std::type_info& info, std::size_t size, void (*fill)(Type&)) {
    auto* type = new Type;
    type->fullName = DottedName(info);
    // The last dot is sought backwards from the first "<", so "A.List<B.C>" gives "List<B.C>".
    // Without a dot, npos + 1 is 0 and the whole name stays.
    type->name = type->fullName.substr(type->fullName.rfind('.', type->fullName.find('<')) + 1);
    type->size = size;
    // Runs before the lock is taken: describing a base asks for its type, which may come back
    // here, and one thread cannot lock this mutex twice.
    fill(*type);
    const std::lock_guard lock(TheStore().mutex);
    TheStore().byInfo[info] = type;
    return *type;
}

Module& Registry::OpenModule(std::string_view name) {
    for (Module& module : TheStore().modules) {
        if (module.name == name) return module;
    }
    // A list never moves its elements, so references handed out earlier stay valid.
    return TheStore().modules.emplace_back(Module{std::string(name), {}, {}});
}

const std::list<Module>& Registry::Modules() { return TheStore().modules; }

const Type* Registry::Find(std::string_view name) {
    std::vector<const Type*> matches;
    for (const Module& module : Modules()) {
        for (const Type* type : module.types) {
            // An exact name wins over any endings already collected.
            if (type->fullName == name) return type;
            if (EndsWithDotted(type->fullName, name)) matches.push_back(type);
        }
    }
    if (matches.size() > 1) {
        throw ArgumentError(fmt::format("\"{}\" may be {} or {}", name, matches[0]->fullName,
                                        matches[1]->fullName));
    }
    return matches.empty() ? nullptr : matches[0];
}

const Type* Registry::Find(const std::type_info& info) {
    const std::lock_guard lock(TheStore().mutex);
    const auto found = TheStore().byInfo.find(info);
    return found == TheStore().byInfo.end() ? nullptr : found->second;
}

} // namespace Engine
