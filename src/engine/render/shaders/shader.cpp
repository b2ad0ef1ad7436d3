#include "engine/render/shaders/shader.h"

#include "engine/render/gl/resources.h"
#include "engine/render/shaders/builtin_shaders.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// A run of separators counts as one, so no word is empty. The words are views into `text`, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        words.push_back(text.substr(start, text.find_first_of(separators, start) - start));
        start += words.back().size();
    }
    return words;
}

template <class T>
T ParseNumber(std::string_view word) {
    T number{};
    // from_chars stops at the first character that it cannot use, so "3x" is caught by comparing
    // the end. An empty word would pass that comparison and needs its own test.
    if (std::from_chars(word.begin(), word.end(), number).ptr != word.end() || word.empty()) {
        throw std::runtime_error(fmt::format("'{}' is not a number", word));
    }
    return number;
}

// The position in `choices` becomes the value, so the list must follow the enumerators' order:
// "none" for `cull` is at 2, which is Cull::None.
template <class T>
T Choose(std::string_view word, std::initializer_list<std::string_view> choices) {
    const auto* found = std::ranges::find(choices, word);
    if (found == choices.end()) {
        throw std::runtime_error(
            fmt::format("'{}' is not one of {}", word, fmt::join(choices, ", ")));
    }
    return static_cast<T>(found - choices.begin());
}

} // namespace

void RenderState::SetBlend(Blend mode) {
    blend = mode;
    depthWrite = mode == Blend::Opaque || mode == Blend::Invisible;
    order = depthWrite ? RenderOrder::kOpaque : RenderOrder::kTransparent;
}

bool RenderState::Set(std::string_view key, std::string_view value) {
    if (key == "blend") {
        // This resets `depthWrite` and `order` too, so a shader that wants its own must set them
        // after `blend`: `depthWrite true` followed by `blend alpha` ends up false.
        SetBlend(Choose<Blend>(value, {"opaque", "alpha", "additive", "invisible"}));
    } else if (key == "cull") {
        cull = Choose<Cull>(value, {"back", "front", "none"});
    } else if (key == "depthTest") {
        depthTest = Choose<bool>(value, {"false", "true"});
    } else if (key == "depthWrite") {
        depthWrite = Choose<bool>(value, {"false", "true"});
    } else if (key == "order") {
        order = ParseNumber<int>(value);
    } else if (key == "light") {
        light = Choose<Light>(value, {"pixels", "vertices"});
    } else {
        return false;
    }
    return true;
}

Shader::Shader(std::string_view source) {
    Parse(StandardProperties());
    Parse(source);
    // Comments and uniform lines are already gone from the code, so a mere mention or declaration
    // of the name does not count.
    readsTime = (vertexCode + fragmentCode).find("uTime") != std::string::npos;
}

std::shared_ptr<Shader> Shader::Load(const AssetFile& file) {
    auto shader = std::make_shared<Shader>(file.Read());
    shader->name = file.path;
    shader->damagedFile = file.Unreadable("damaged");
    Gl::CheckCompiles(*shader);
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (name.ends_with(".glsl")) return Assets::Load<Shader>(std::string(name));
    // Built on the first call and shared from then on, so each lookup of a name gives the same
    // shader. The keys are views of the entries' names.
    static const auto builtIn = [] {
        std::map<std::string_view, std::shared_ptr<Shader>> shaders;
        for (const auto& entry : BuiltInShaders()) {
            shaders[entry.name] = std::make_shared<Shader>(entry.source);
            shaders[entry.name]->name = entry.name;
        }
        return shaders;
    }();
    const auto found = builtIn.find(name);
    return found == builtIn.end() ? nullptr : found->second;
}

const Vec4* Shader::DefaultValue(std::string_view property) const {
    const auto found = properties.find(property);
    return found == properties.end() ? nullptr : &found->second.value;
}

std::string Shader::Declarations() const {
    std::string declarations;
    for (const auto& [name, property] : properties) {
        declarations += fmt::format("uniform {} {};\n", property.type, name);
    }
    return declarations;
}

void Shader::Parse(std::string_view source) {
    std::string* code = &fragmentCode;
    for (auto line : Split(source, "\r\n")) {
        line = line.substr(0, line.find("//"));
        const auto words = Split(line, " \t");
        if (words.empty()) continue;
        if (words[0] == "uniform") {
            ParseProperty(line);
        } else if (words[0] != "#pragma") {
            code->append(line).append("\n");
        } else if (words.size() == 2 && words[1] == "vertex") {
            code = &vertexCode;
        } else if (words.size() == 3 && words[1] == "stretch") {
            stretch = ParseNumber<float>(words[2]);
            // Written so that NaN fails as well. As 0 is refused, it keeps its meaning of unknown.
            if (!(stretch > 0 && std::isfinite(stretch)))
                throw std::runtime_error(fmt::format("unknown setting '{}'", line));
        } else if (words.size() != 3 || !state.Set(words[1], words[2])) {
            throw std::runtime_error(fmt::format("unknown setting '{}'", line));
        }
    }
}

void Shader::ParseProperty(std::string_view line) {
    // `uniform vec4 uTint = vec4(1, 0.5, 0, 1);` gives eight words, the second "vec4" among them,
    // so a vector's numbers start at index 4 and others at 3.
    const auto words = Split(line, " \t=(),;");
    if (words.size() < 3) throw std::runtime_error(fmt::format("malformed property '{}'", line));
    // Called for its exception alone.
    Choose<int>(words[1], {"float", "int", "vec4", "sampler2D"});

    Property property{std::string(words[1])};
    const size_t first = words[1] == "vec4" ? 4 : 3;
    // As in GLSL, one number fills a whole vector.
    for (int i = 0; i < 4 && first < words.size(); ++i) {
        // Past the last number, the last one repeats: vec4(0.5) gives four halves. Without a
        // default the loop does not run and the value stays zero.
        property.value[i] = ParseNumber<float>(words[std::min(first + i, words.size() - 1)]);
    }
    properties.insert_or_assign(std::string(words[2]), std::move(property));
}

} // namespace Engine
