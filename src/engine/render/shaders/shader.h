/// A shader: GLSL that colours a surface, with its properties' defaults and its way of blending.
/// docs/content.md describes the format. One of the content's files is compiled once as it is
/// loaded, to be known as damaged then, and again when it is first drawn.
#pragma once

#include "engine/assets/assets.h"
#include "engine/core/math.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// `Replace` writes a premultiplied colour and its alpha over what was there, as `Alpha` would over
/// nothing or under an opaque colour; no shader asks for it.
enum class Blend { Opaque, Alpha, Additive, Invisible, Replace };
enum class Cull { Back, Front, None };
/// Where a lit surface's light is worked out: at each pixel, or at its vertices and only
/// blended with its colours at each pixel, which a dense mesh with a broad sheen allows.
enum class Light { Pixels, Vertices };

/// Lower orders are drawn first.
namespace RenderOrder {
inline constexpr int kBackground = 1000;
inline constexpr int kOpaque = 2000;
inline constexpr int kLastOpaque = 2500;
inline constexpr int kTransparent = 3000;
} // namespace RenderOrder

struct RenderState {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthTest = true;
    bool depthWrite = true;
    int order = RenderOrder::kOpaque;
    Light light = Light::Pixels;

    /// Also sets the depth writing and order that usually go with it.
    void SetBlend(Blend mode);
    /// Applies a setting as content spells it, such as "cull" and "none". False for an unknown
    /// key; throws on an unknown value.
    bool Set(std::string_view key, std::string_view value);
};

class Shader : public Asset {
public:
    /// Throws on a malformed pragma or property.
    explicit Shader(std::string_view source);

    /// Throws also when it does not compile.
    static std::shared_ptr<Shader> Load(const AssetFile& file);
    /// A built-in shader by name, or a ".glsl" file by path; null when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);

    const RenderState& State() const { return state; }
    /// Null when the shader has no such number, colour or vector.
    const Vec4* DefaultValue(std::string_view property) const;
    bool HasProperty(std::string_view property) const { return properties.contains(property); }

    std::string Declarations() const;
    const std::string& VertexCode() const { return vertexCode; }
    const std::string& FragmentCode() const { return fragmentCode; }
    /// Whether what it draws changes with the time alone.
    bool ReadsTime() const { return readsTime; }
    /// How far the vertex code may move a vertex, as `#pragma stretch N` promises: within the
    /// mesh's box, grown to hold its origin, scaled N times about the origin. 0 when unknown.
    float Stretch() const { return stretch; }
    /// Its file, as the player is told of it when the shader does not compile; nothing for a
    /// built-in shader.
    const std::optional<UnreadableFile>& DamagedFile() const { return damagedFile; }

private:
    struct Property {
        std::string type;
        Vec4 value{0};
    };

    void Parse(std::string_view source);
    void ParseProperty(std::string_view line);

    RenderState state;
    std::map<std::string, Property, std::less<>> properties;
    std::string vertexCode, fragmentCode;
    bool readsTime = false;
    float stretch = 0;
    std::optional<UnreadableFile> damagedFile;
};

} // namespace Engine
