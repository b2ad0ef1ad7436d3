/// A material: a shader with values for its named properties.
#pragma once

#include "engine/render/revision.h"
#include "engine/render/shaders/shader.h"

#include <array>

namespace Engine {

class Texture;

/// A property that was never set reads as the shader's default, or as zero. Copying a material
/// gives an independent one.
class Material : public Asset {
public:
    static constexpr std::array kExtensions = {".material.json"};

    /// Both throw when there is no such shader.
    explicit Material(std::shared_ptr<Shader> shader);
    explicit Material(std::string_view shaderName = "vinyl");

    /// A material file, or one of a model's materials: "hub/pool.glb#stone".
    static std::shared_ptr<Material> Load(const AssetFile& file);
    static std::shared_ptr<Material> FromData(const Data& data);

    const std::shared_ptr<Shader>& GetShader() const { return shader; }
    /// Keeps the properties, and takes the shader's render state.
    void SetShader(std::shared_ptr<Shader> newShader);
    bool HasProperty(std::string_view property) const;

    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetInt(std::string_view property, int value) {
        SetFloat(property, static_cast<float>(value));
    }
    Vec4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, const Vec4& value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);

    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    Vec2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vec2 scale);
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vec2 offset);

    /// "_Color": a tint over the model's own colours.
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& color) { SetColor("_Color", color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }

    RenderState state;
    /// Changes with the shader, a value or a picture, though not with `state` or with what is
    /// painted on the pictures.
    uint64_t Revision() const { return revision; }
    /// Calls `use` for each picture that is set, which may change without the material.
    template <class Use>
    void ForEachTexture(Use&& use) const {
        for (const auto& [name, texture] : textures) {
            if (texture) use(*texture);
        }
    }

private:
    Vec4 Tiling(std::string_view texture) const;

    std::shared_ptr<Shader> shader;
    std::map<std::string, Vec4, std::less<>> values;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    uint64_t revision = NewRevision();
};

} // namespace Engine
