/*
 * Builds materials from data and keeps their values and textures by property name. `FromData`
 * layers a base material, a shader, a blend mode and then the remaining keys, each of which is
 * either a render state setting or a property. Reads fall back from the material's own value to
 * the shader's default and then to zero. Setting a value, texture or shader takes a new revision,
 * while changing `state` does not.
 */
#include "engine/render/material.h"

#include "engine/reflect/read.h"
#include "engine/render/model.h"
#include "engine/render/particles/sprites.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// A texture's scale and offset share one vector under this name, scale in x and y and offset in z
// and w: "_MainTex" has "_MainTex_ST".
std::string TilingOf(std::string_view texture) { return std::string(texture) + "_ST"; }

std::shared_ptr<Shader> RequireShader(std::string_view name) {
    auto shader = Shader::Find(name);
    if (!shader) throw ArgumentError(fmt::format("there is no shader \"{}\"", name));
    return shader;
}

void ReadTexture(Material& material, const Data& data) {
    data.AllowOnly({"texture", "sprite", "scale", "offset", "wrap", "filter"});
    const Data* sprite = data.Find("sprite");
    // `sprite` wins when both keys are given.
    const auto texture =
        sprite ? BuiltInSprite(sprite->String()) : Read<std::shared_ptr<Texture>>(data["texture"]);
    if (!texture) data.Fail("expected a picture");
    material.SetTexture(data.Key(), texture);
    // Wrap and filter are written to the texture itself, so everything that shares it gets them;
    // scale and offset stay with this material.
    if (const Data* wrap = data.Find("wrap")) texture->wrap = Read<TextureWrap>(*wrap);
    if (const Data* filter = data.Find("filter")) texture->filter = Read<TextureFilter>(*filter);
    if (const Data* scale = data.Find("scale"))
        material.SetTextureScale(data.Key(), Read<Vec2>(*scale));
    if (const Data* offset = data.Find("offset"))
        material.SetTextureOffset(data.Key(), Read<Vec2>(*offset));
}

void ReadProperty(Material& material, const Data& data) {
    const std::string& name = data.Key();
    // Names that came with the `from` material count as well, even if a new shader does not
    // declare them.
    if (!material.HasProperty(name)) data.Fail("the shader has no such property");
    // The kind of value decides: a number fills all four components, an object is a texture with
    // settings, an array or a string like "#ff0000" is a colour, and any other string names a
    // texture.
    if (data.IsNumber()) {
        material.SetFloat(name, data.Float());
    } else if (data.IsObject()) {
        ReadTexture(material, data);
    } else if (data.IsArray() || data.String().starts_with('#')) {
        material.SetColor(name, Read<Color>(data));
    } else {
        material.SetTexture(name, Read<std::shared_ptr<Texture>>(data));
    }
}

/// The word that `RenderState::Set` expects for a setting; empty when the value is no word.
std::string WordOf(const Data& data) {
    if (data.IsBool()) return data.Bool() ? "true" : "false";
    if (data.IsNumber()) return fmt::format("{}", data.Number());
    return data.IsString() ? data.String() : "";
}

} // namespace

Material::Material(std::shared_ptr<Shader> shader) { SetShader(std::move(shader)); }

Material::Material(std::string_view shaderName) : Material(RequireShader(shaderName)) {}

std::shared_ptr<Material> Material::FromData(const Data& data) {
    // Starts from the default shader, which must therefore exist even if the data names another.
    auto material = std::make_shared<Material>();
    // Copies the loaded material, so that the keys below leave the original alone.
    if (const Data* from = data.Find("from")) *material = *Assets::Load<Material>(from->String());
    // Takes the new shader's render state, dropping the one inherited through `from`, but keeps
    // the inherited properties.
    if (const Data* shader = data.Find("shader"))
        material->SetShader(RequireShader(shader->String()));
    // First, because it resets the order and depth writing that other keys may set.
    if (const Data* blend = data.Find("blend")) material->state.Set("blend", blend->String());
    for (const Data& member : data.Members()) {
        const std::string& key = member.Key();
        if (key == "from" || key == "shader" || key == "blend") continue;
        // The render state is offered each key first; only what it does not accept is read as a
        // property.
        if (!material->state.Set(key, WordOf(member))) ReadProperty(*material, member);
    }
    return material;
}

std::shared_ptr<Material> Material::Load(const AssetFile& file) {
    // A model holds several materials, and `part` picks one of them.
    if (file.path.ends_with(".glb")) return Model::Open(file)->FindMaterial(file.part);
    return FromData(file.ReadData());
}

void Material::SetShader(std::shared_ptr<Shader> newShader) {
    if (!newShader) throw ArgumentError("a material needs a shader");
    shader = std::move(newShader);
    // Overwrites all earlier changes to `state`, so these have to be made after the shader is set.
    state = shader->State();
    revision = NewRevision();
}

bool Material::HasProperty(std::string_view property) const {
    return shader->HasProperty(property) || values.contains(property) ||
           textures.contains(property);
}

// The result is a copy, so changing it does not touch the material.
Vec4 Material::GetVector(std::string_view property) const {
    if (const auto found = values.find(property); found != values.end()) return found->second;
    const Vec4* standard = shader->DefaultValue(property);
    return standard ? *standard : Vec4(0);
}

// The name is not checked against the shader: an unknown one is stored and kept, and `HasProperty`
// then reports it.
void Material::SetVector(std::string_view property, const Vec4& value) {
    values[std::string(property)] = value;
    revision = NewRevision();
}

Color Material::GetColor(std::string_view property) const {
    return Color::FromVec4(GetVector(property));
}

void Material::SetColor(std::string_view property, const Color& color) {
    SetVector(property, color.ToVec4());
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const auto found = textures.find(property);
    return found == textures.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // A null texture still leaves its name behind, so `HasProperty` stays true while `GetTexture`
    // gives null.
    textures[std::string(property)] = std::move(texture);
    revision = NewRevision();
}

Vec4 Material::Tiling(std::string_view texture) const {
    const std::string property = TilingOf(texture);
    // Without the test an unset tiling would read as zero, and a scale of zero would shrink the
    // whole texture to a single point.
    return HasProperty(property) ? GetVector(property) : Vec4(1, 1, 0, 0);
}

// The conversion keeps x and y, which are the scale.
Vec2 Material::GetTextureScale(std::string_view property) const { return Tiling(property); }

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    // Both halves are written together, so the offset is read back first. Scale (2, 2) on offset
    // (0.5, 0) stores (2, 2, 0.5, 0).
    SetVector(TilingOf(property), {scale, GetTextureOffset(property)});
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    const Vec4 tiling = Tiling(property);
    return {tiling.z, tiling.w};
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    SetVector(TilingOf(property), {GetTextureScale(property), offset});
}

} // namespace Engine
