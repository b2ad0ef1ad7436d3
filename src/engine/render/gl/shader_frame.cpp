/*
 * Builds the GLSL ES 3.00 source of a draw's two stages by joining fixed pieces of text with the
 * shader's own code. Both stages open with the same header, which turns the feature bits into
 * macros and declares what passes from vertices to fragments. Build both with the same features,
 * or those declarations stop matching. The pieces are ordered so that names are declared before
 * they are used.
 */
#include "engine/render/gl/shader_frame.h"

#include "engine/render/shaders/shader.h"

#include <fmt/format.h>

namespace Engine::Gl {
namespace {

// Both stages compile this same text, with VARYING as `out` in one and `in` in the other, so names
// and types cannot drift apart. Fragment shaders have no default float precision, and highp in
// both keeps shared uniforms alike, as linking requires.
constexpr std::string_view kShared = R"(
precision highp float;
precision highp int;
uniform float uTime;
VARYING vec3 vLocal, vWorld, vNormal, vView;
VARYING vec2 vUv;
VARYING vec4 vColor;
#ifdef LIT_AT_VERTICES
VARYING vec4 vFill, vSheen;
#endif
)";

// The soft-vinyl light, in the parts that change slowly over a surface (its colour on white with
// how much the key light falls on it, and its rim with its highlight), and their blending with a
// surface's own colours.
constexpr std::string_view kLight = R"(
uniform vec3 uKeyDirection, uKeyColor, uSkyColor, uGroundColor, uRimColor;

void LightOn(vec3 n, vec3 view, out vec4 fill, out vec4 sheen) {
    float key = clamp(dot(n, uKeyDirection) * 0.62 + 0.38, 0.0, 1.0);
    float edge = 1.0 - clamp(dot(n, view), 0.0, 1.0);
    edge *= edge;
    float gloss = (1.0 - _Roughness) * (1.0 - _Roughness);
    float sharpness = 5.0 + 170.0 * gloss * gloss * gloss + 14.0 * gloss;
    float facing = clamp(dot(n, normalize(uKeyDirection + view)), 0.0, 1.0);
    float spot = facing / (sharpness - (sharpness - 1.0) * facing);
    float shine = smoothstep(0.0, 1.0 - 0.3 * gloss, spot * spot) * gloss * 0.9;
    fill = vec4(mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5) + uKeyColor * key, key);
    sheen = vec4(uRimColor * edge * (0.25 + edge) * (0.66 + 0.34 * n.y), shine);
}

vec4 Lit(vec4 albedo, vec4 fill, vec4 sheen) {
    // Light scatters inside vinyl, so its shade is a deeper colour rather than a greyer one.
    vec3 body = albedo.rgb * mix(0.76 + 0.24 * albedo.rgb, 1.14 - 0.14 * albedo.rgb, fill.w);
    vec3 color = body * fill.rgb;
    vec3 glow = sheen.w * vec3(1.0, 0.98, 0.94) + sheen.rgb * (0.45 + 0.55 * albedo.rgb);
    color += max(1.0 - color, 0.0) * glow + _Emission.rgb;
    return vec4(color, albedo.a + min(albedo.a * 4.0, 1.0) * (1.0 - albedo.a) * sheen.w);
}
)";

// Positions are morphed, displaced, posed and then pushed out for outlines. Locations must match
// `Attribute`. Weight not given to bones goes to uModel: weights adding up to 0.75 leave it 0.25.
// A first texel of 1020 and vertex 3 give texel 1026, so the position is at (2, 1) and the normal
// at (3, 1). The mask needs a width that is a power of two, and an even first texel keeps each
// pair in one row.
constexpr std::string_view kVertexMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
uniform mat4 uModel, uViewProjection;
uniform vec4 uEye, uTint;

#ifdef SKINNED
layout(location = 4) in uvec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(std140) uniform Skeleton { mat3x4 uBones[MOST_BONES]; };
#endif

#ifdef MORPHED
uniform highp sampler2D uShapeOffsets;
uniform vec4 uShapes[MOST_SHAPES];  // First vertex, vertex count, first texel, weight.
uniform int uShapeCount;

void Morph(inout vec3 position, inout vec3 normal) {
    for (int i = 0; i < uShapeCount; ++i) {
        vec4 shape = uShapes[i];
        int vertex = gl_VertexID - int(shape.x);
        if (vertex >= 0 && vertex < int(shape.y)) {
            int texel = int(shape.z) + vertex * 2;
            ivec2 at = ivec2(texel & (SHAPE_WIDTH - 1), texel / SHAPE_WIDTH);
            position += shape.w * texelFetch(uShapeOffsets, at, 0).xyz;
            normal += shape.w * texelFetch(uShapeOffsets, at + ivec2(1, 0), 0).xyz;
        }
    }
}
#endif

// Blotches that always leave a little of the colour beneath.
float Soot(vec3 place) {
    vec3 wave = sin(place * 13.0 + sin(place.yzx * 9.0) * 1.5);
    return 0.68 + 0.07 * (wave.x + wave.y + wave.z);
}

void main() {
    vec3 position = aPosition, normal = aNormal;
#ifdef MORPHED
    Morph(position, normal);
#endif
#ifdef DISPLACE
    Displace(position, normal);
#endif
    mat3x4 rows = mat3x4(transpose(uModel));
#ifdef SKINNED
    rows = rows * (1.0 - dot(aWeights, vec4(1.0))) + uBones[aBones.x] * aWeights.x +
           uBones[aBones.y] * aWeights.y + uBones[aBones.z] * aWeights.z +
           uBones[aBones.w] * aWeights.w;
#endif
    // Cofactors keep normals true under squash and stretch.
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    normal = normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z)));
    vNormal = normal * inversesqrt(max(dot(normal, normal), 1e-30));
    vLocal = position;
    vWorld = vec4(position, 1.0) * rows;
#ifdef OUTLINE
    vWorld += vNormal * _Outline2;
#endif
    vView = normalize(uEye.xyz - vWorld * uEye.w);
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * _BaseColor;
    vColor.rgb = mix(vColor.rgb, _DecalColor.rgb, _DecalColor.a * Soot(aPosition));
    vColor *= uTint * _Color * vec4(_TintColor.rgb, _TintColor.a * 2.0 * _Alpha);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
#ifdef LIT_AT_VERTICES
    LightOn(vNormal, vView, vFill, vSheen);
#endif
}
)";

// Sample divides colour by alpha, so (0.25, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5); the floor of
// 0.002 avoids dividing by zero in clear texels. Light worked out per fragment turns the normal
// round on back faces.
constexpr std::string_view kFragmentLibrary = R"(
uniform vec2 uBlend;  // Whether alpha counts at all, and whether it covers what is behind.
out vec4 fragment;

// Textures are stored premultiplied, so that filtering leaves no dark fringe. Only one mip level
// is read, for speed, and the bias makes it the sharper one.
vec4 Sample(sampler2D picture, vec2 uv) {
    vec4 texel = texture(picture, uv, -0.5);
    return vec4(texel.rgb / max(texel.a, 0.002), texel.a);
}

vec4 Albedo() {
#ifdef TEXTURED
    return vColor * Sample(_MainTex, vUv);
#else
    return vColor;
#endif
}

vec4 Lit(vec4 albedo, vec3 normal) {
    vec4 fill, sheen;
    LightOn(normalize(normal), vView, fill, sheen);
    return Lit(albedo, fill, sheen);
}

#ifdef LIT_AT_VERTICES
vec4 Lit(vec4 albedo) { return Lit(albedo, vFill, vSheen); }
#else
vec4 Lit(vec4 albedo) { return Lit(albedo, gl_FrontFacing ? vNormal : -vNormal); }
#endif
)";

// Writes premultiplied colour. With uBlend (1, 1), (1, 0.5, 0) at alpha 0.5 comes out as (0.5,
// 0.25, 0, 0.5). With uBlend.y at 0 the alpha written is 0, which under premultiplied blending
// only adds light. Shade() must come from the shader's own code.
constexpr std::string_view kFragmentMain = R"(
void main() {
#ifdef OUTLINE
    vec4 color = vec4(_OutlineColor.rgb, _OutlineColor.a * vColor.a);
#else
    vec4 color = Shade();
#endif
    float alpha = mix(1.0, clamp(color.a, 0.0, 1.0), uBlend.x);
    fragment = vec4(clamp(color.rgb, 0.0, 1.0) * alpha, alpha * uBlend.y);
}
)";

std::string Header(const Shader& shader, unsigned features, std::string_view varying) {
    // The version line must open the source. The limits come from the C++ constants, so the GLSL
    // array sizes follow them.
    std::string header = fmt::format(
        "#version 300 es\n#define VARYING {}\n#define MOST_BONES {}\n#define MOST_SHAPES {}\n"
        "#define SHAPE_WIDTH {}\n",
        varying, kMostBones, kMostActiveShapes, kShapeTextureWidth);
    // Features 5, for instance, defines SKINNED and TEXTURED. The names must match the #ifdef
    // tests in the texts above.
    for (const auto& [feature, name] : {std::pair{kSkinned, "SKINNED"},
                                        {kMorphed, "MORPHED"},
                                        {kTextured, "TEXTURED"},
                                        {kOutline, "OUTLINE"},
                                        {kLitAtVertices, "LIT_AT_VERTICES"}}) {
        if (features & feature) header += fmt::format("#define {}\n", name);
    }
    // The light code reads _Roughness and _Emission, so the shader's declarations go before it.
    return fmt::format("{}{}{}{}", header, kShared, shader.Declarations(), kLight);
}

} // namespace

std::string VertexSource(const Shader& shader, unsigned features) {
    // DISPLACE makes main() call Displace, so it is defined just when the shader has vertex code.
    return fmt::format("{}{}\n{}{}", Header(shader, features, "out"),
                       shader.VertexCode().empty() ? "" : "#define DISPLACE", shader.VertexCode(),
                       kVertexMain);
}

std::string FragmentSource(const Shader& shader, unsigned features) {
    // The library goes before the shader's code, which can then call Albedo and Lit.
    return fmt::format("{}{}{}{}", Header(shader, features, "in"), kFragmentLibrary,
                       shader.FragmentCode(), kFragmentMain);
}

} // namespace Engine::Gl
