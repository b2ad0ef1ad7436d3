/// Finds classes in the type registry. Results are always in module order, then in the order in
/// which a module lists its classes; callers that take the first match rely on that.
#pragma once

#include "engine/reflect/registry.h"

namespace Zandrel::Orvo {

class ReflectionUtil {
public:
    using Modules = std::vector<const Engine::Module*>;
    using Types = std::vector<const Engine::Type*>;
    using Names = std::vector<std::string>;

    /// The module of the product layer and the game.
    static constexpr auto kApplicationModule = "pello";

    /// Regular expressions for the names of the modules that hold none of the game's classes.
    static const Names& CommonAsmExceptions();

    static Modules GetAssemblies(const Names& exceptionAsmExps = {});

    static Types GetTypes(const Modules& modules);
    static Types GetTypes(const Names& assemblyNames);
    static Types GetTypes(const Engine::Module& module) { return module.types; }

    /// `where` is anything that `GetTypes` takes.
    template <class Where>
    static Types FindTypes(const Where& where, const Names& fullQualifiedNames) {
        return KeepNamed(GetTypes(where), fullQualifiedNames);
    }
    /// Null when there is none. `where` may also be one module's name.
    template <class Where>
    static const Engine::Type* FindType(const Where& where, const std::string& fullQualifiedName) {
        if constexpr (std::is_convertible_v<Where, std::string>) {
            return FindType(Names{where}, fullQualifiedName);
        } else {
            const Types found = FindTypes(where, {fullQualifiedName});
            return found.empty() ? nullptr : found.front();
        }
    }

    static Types SearchTypes(const Names& fullQualifiedNames, const Names& exceptionAsmExps = {});
    static const Engine::Type* SearchType(const std::string& fullQualifiedName,
                                          const Names& exceptionAsmExps = {});

    /// The classes that name `T` among their described bases, abstract ones included.
    template <class T>
    static Types FindSubTypesInAssemblies(const Modules& modules,
                                          const Names& exceptionAsmExps = {}) {
        return SubTypes(Engine::TypeOf<T>(), modules, exceptionAsmExps);
    }
    template <class T>
    static Types FindSubTypesInAllAssemblies() {
        return FindSubTypesInAssemblies<T>(GetAssemblies(), CommonAsmExceptions());
    }
    template <class T>
    static Types FindSubTypesInTypeAssembly() {
        return FindSubTypesInAssemblies<T>(ModulesListing(Engine::TypeOf<T>()));
    }

    /// A new instance of each concrete one. A class that cannot be made is logged and left out.
    template <class T>
    static std::vector<std::shared_ptr<T>>
    FindSubClassesInAssemblies(const Modules& modules, const Names& exceptionAsmExps = {}) {
        std::vector<std::shared_ptr<T>> instances;
        for (const Engine::Value& instance :
             CreateEach(FindSubTypesInAssemblies<T>(modules, exceptionAsmExps))) {
            instances.push_back(instance.Share<T>());
        }
        return instances;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> FindSubClassesInAllAssemblies() {
        return FindSubClassesInAssemblies<T>(GetAssemblies(), CommonAsmExceptions());
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> FindSubClassesInTypeAssembly() {
        return FindSubClassesInAssemblies<T>(ModulesListing(Engine::TypeOf<T>()));
    }

    /// Booleans, characters and enumerations are not numbers.
    static bool IsNumber(const Engine::Type& t);

private:
    static Types KeepNamed(Types types, const Names& fullQualifiedNames);
    static Types SubTypes(const Engine::Type& base, Modules modules, const Names& exceptionAsmExps);
    static Modules ModulesListing(const Engine::Type& type);
    static std::vector<Engine::Value> CreateEach(const Types& types);
};

} // namespace Zandrel::Orvo
