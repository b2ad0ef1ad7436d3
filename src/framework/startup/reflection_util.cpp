#include "framework/startup/reflection_util.h"

#include "framework/log/ulog.h"

#include <re2/re2.h>

namespace Zandrel::Orvo {
namespace {

using Engine::Module;
using Engine::Type;
using Modules = ReflectionUtil::Modules;
using Names = ReflectionUtil::Names;
using Types = ReflectionUtil::Types;

template <class List, class Item>
bool Holds(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

Modules Without(Modules modules, const Names& patterns) {
    for (const std::string& text : patterns) {
        const RE2 pattern(text, RE2::Quiet);
        if (!pattern.ok()) throw Engine::ArgumentError("bad module pattern: " + pattern.error());
        std::erase_if(modules, [&](const Module* module) {
            return RE2::PartialMatch(module->name, pattern);
        });
    }
    return modules;
}

} // namespace

const Names& ReflectionUtil::CommonAsmExceptions() {
    static const Names patterns = {"^engine"};
    return patterns;
}

Modules ReflectionUtil::GetAssemblies(const Names& exceptionAsmExps) {
    Modules all;
    for (const Module& module : Engine::Registry::Modules()) all.push_back(&module);
    return Without(std::move(all), exceptionAsmExps);
}

Types ReflectionUtil::GetTypes(const Modules& modules) {
    Types types;
    for (const Module* module : modules) {
        if (module) types.insert(types.end(), module->types.begin(), module->types.end());
    }
    return types;
}

Types ReflectionUtil::GetTypes(const Names& assemblyNames) {
    Modules modules = GetAssemblies();
    std::erase_if(modules,
                  [&](const Module* module) { return !Holds(assemblyNames, module->name); });
    return GetTypes(modules);
}

Types ReflectionUtil::SearchTypes(const Names& fullQualifiedNames, const Names& exceptionAsmExps) {
    return FindTypes(GetAssemblies(exceptionAsmExps), fullQualifiedNames);
}

const Type* ReflectionUtil::SearchType(const std::string& fullQualifiedName,
                                       const Names& exceptionAsmExps) {
    return FindType(GetAssemblies(exceptionAsmExps), fullQualifiedName);
}

bool ReflectionUtil::IsNumber(const Type& t) {
    using Engine::TypeOf;
    const std::array characters = {&TypeOf<char>(), &TypeOf<char16_t>(), &TypeOf<char32_t>()};
    return t.kind == Type::Kind::Float || (t.kind == Type::Kind::Integer && !Holds(characters, &t));
}

Types ReflectionUtil::KeepNamed(Types types, const Names& fullQualifiedNames) {
    std::erase_if(types,
                  [&](const Type* type) { return !Holds(fullQualifiedNames, type->fullName); });
    return types;
}

Types ReflectionUtil::SubTypes(const Type& base, Modules modules, const Names& exceptionAsmExps) {
    Types types = GetTypes(Without(std::move(modules), exceptionAsmExps));
    std::erase_if(types, [&](const Type* type) {
        return type->isInterface || type == &base || !type->IsA(base);
    });
    return types;
}

Modules ReflectionUtil::ModulesListing(const Type& type) {
    Modules modules = GetAssemblies();
    std::erase_if(modules, [&](const Module* module) { return !Holds(module->types, &type); });
    return modules;
}

std::vector<Engine::Value> ReflectionUtil::CreateEach(const Types& types) {
    std::vector<Engine::Value> instances;
    for (const Type* type : types) {
        try {
            if (!type->isAbstract) instances.push_back(type->Create());
        } catch (...) {
            ULog::Exception(std::current_exception());
        }
    }
    return instances;
}

} // namespace Zandrel::Orvo
