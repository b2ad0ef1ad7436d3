#include "engine/render/shaders/builtin_shaders.h"

namespace Engine {
namespace {

// The test of the edge filter: a pixel and its four diagonal neighbours, and whether they differ
// enough in brightness to be smoothed. Each shader that uses it reads a texel `Beside` the pixel
// in its own way.
#define EDGE_TEST                                                                                  \
    R"(
#pragma blend alpha
#pragma cull none
float Luma(vec4 color) { return dot(color, vec4(0.299, 0.587, 0.114, 0.5)); }
struct Corners {
    vec4 middle;
    float nw, ne, sw, se, low, high;
};
Corners Look() {
    Corners corners;
    corners.middle = Beside(ivec2(0));
    float m = Luma(corners.middle);
    corners.nw = Luma(Beside(ivec2(-1, 1)));
    corners.ne = Luma(Beside(ivec2(1, 1)));
    corners.sw = Luma(Beside(ivec2(-1, -1)));
    corners.se = Luma(Beside(ivec2(1, -1)));
    corners.low = min(m, min(min(corners.nw, corners.ne), min(corners.sw, corners.se)));
    corners.high = max(m, max(max(corners.nw, corners.ne), max(corners.sw, corners.se)));
    return corners;
}
bool IsEdge(Corners corners) {
    return corners.high - corners.low > max(0.04, corners.high * 0.15);
}
// The picture is premultiplied; the frame's end multiplies again.
vec4 Straight(vec4 color) { return vec4(color.rgb / max(color.a, 0.002), color.a); }
)"

constexpr BuiltInShader kShaders[] = {
    {"vinyl", "vec4 Shade() { return Lit(Albedo()); }"},

    {"unlit", "vec4 Shade() { return Albedo(); }"},

    {"transparent", R"(
#pragma blend alpha
#pragma cull none
vec4 Shade() { return Albedo(); }
)"},

    {"additive", R"(
#pragma blend additive
#pragma cull none
vec4 Shade() { return Albedo(); }
)"},

    // Hides what is behind it and lets the backdrop show in its place.
    {"holdout", R"(
#pragma blend invisible
#pragma cull none
#pragma order 1900
vec4 Shade() { return vec4(0.0); }
)"},

    {"shadow", R"(
#pragma blend alpha
#pragma cull none
#pragma order 2950
vec4 Shade() {
    float inside = 1.0 - smoothstep(0.15, 1.0, length(vUv * 2.0 - 1.0));
    return vec4(vColor.rgb, vColor.a * inside);
}
)"},

    // Soft along both edges of V.
    {"ribbon", R"(
#pragma blend alpha
#pragma cull none
vec4 Shade() { return Albedo() * vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(0.2, 0.5, abs(vUv.y - 0.5))); }
)"},

    {"water", R"(
#pragma blend alpha
#pragma cull none
#pragma order 2900
uniform vec4 _DeepColor = vec4(0.16, 0.72, 0.97, 0.86);
uniform vec4 _ShallowColor = vec4(0.48, 0.89, 1.0, 0.8);
uniform vec4 _FoamColor = vec4(0.92, 1.0, 1.0, 0.75);
uniform vec4 _Ripple = vec4(0.0, 0.0, 0.55, 1.5);  // Centre x and z, first and last radius.
uniform float _WaveScale = 3.2;
uniform float _WaveSpeed = 1.0;

// A sine-like wave of period 1 that costs the software rasteriser a fraction of sin().
vec2 Wave(vec2 phase) {
    vec2 saw = abs(fract(phase) * 2.0 - 1.0);
    return saw * saw * (6.0 - 4.0 * saw) - 1.0;
}

vec4 Shade() {
    float time = uTime * _WaveSpeed;
    vec2 place = vWorld.xz * _WaveScale * 0.16;
    vec2 swell = Wave(place.yx * 1.3 + time * vec2(0.11, -0.09));
    vec2 chop = Wave(vec2(place.x + place.y, place.x - place.y) * 1.5 + swell * 0.17 + time * 0.07);
    float height = chop.x + chop.y + swell.x * 0.5;
    float caustic = 1.0 - smoothstep(0.0, 0.55, abs(height));

    float reach = (distance(vWorld.xz, _Ripple.xy) + swell.y * 0.012 - _Ripple.z) /
                  max(_Ripple.w - _Ripple.z, 0.001);
    float ring = 1.0 - smoothstep(0.02, 0.06, abs(fract(reach * 2.5 - time * 0.28) - 0.5));
    ring *= smoothstep(0.0, 0.12, reach) * (1.0 - smoothstep(0.35, 1.0, reach));

    float glancing = 1.0 - abs(vView.y);
    float pale = clamp(glancing * glancing * 0.6 + height * 0.07 + caustic * 0.3, 0.0, 1.0);
    vec4 color = mix(_DeepColor, _ShallowColor, pale);
    return mix(color, vec4(_FoamColor.rgb, 1.0), ring * _FoamColor.a) * vColor;
}
)"},

    // A wet patch spreads from the origin as _Indentity rises to 1.4; _Indentity2 is the dryness
    // of the whole, from 0 to 1.5.
    {"soil", R"(
uniform float _Indentity = 0.0;
uniform float _Indentity2 = 1.5;
uniform float _Radius = 0.5;
uniform vec4 _WetColor = vec4(0.52, 0.46, 0.46, 1.0);
vec4 Shade() {
    float spread = 1.0 - smoothstep(-0.35, 0.0, length(vLocal.xz) / _Radius - _Indentity);
    float wet = max(spread, 1.0 - clamp(_Indentity2 / 1.5, 0.0, 1.0));
    return Lit(Albedo() * mix(vec4(1.0), _WetColor, wet));
}
)"},

    // As _Indentity falls from 1.5 to 0.1, _MainTex sweeps over _SecondTex along V.
    {"texture_blend", R"(
uniform sampler2D _SecondTex;
uniform float _Indentity = 1.5;
vec4 Shade() {
    float old = smoothstep(0.1, 0.5, _Indentity - (1.0 - clamp(vUv.y, 0.0, 1.0)));
    return Lit(mix(Albedo(), vColor * Sample(_SecondTex, vUv), old));
}
)"},

    // _Cutoff lowers the surface towards y = _Bottom; at 1 it has dropped by the share _Drop.
    {"liquid", R"(
#pragma blend alpha
#pragma order 2990
uniform float _Cutoff = 0.0;
uniform float _Bottom = 0.0;
uniform float _Drop = 0.7;
uniform float _Roughness = 0.25;
vec4 Shade() { return Lit(Albedo()); }
#pragma vertex
void Displace(inout vec3 position, inout vec3 normal) {
    position.y = mix(position.y, _Bottom, _Cutoff * _Drop);
}
)"},

    // Fades out towards two world x positions, given in either order.
    {"edge_fade", R"(
#pragma blend alpha
#pragma cull none
uniform float _MinEdgeX = -100000.0;
uniform float _MaxEdgeX = 100000.0;
uniform float _FadeShare = 0.1;
vec4 Shade() {
    float across = (vWorld.x - _MinEdgeX) / (_MaxEdgeX - _MinEdgeX);
    return Albedo() * vec4(1.0, 1.0, 1.0, smoothstep(0.0, _FadeShare, min(across, 1.0 - across)));
}
)"},

    // One direction of a nine-tap Gaussian; _Step is in texture coordinates.
    {"blur", R"(
uniform vec4 _Step = vec4(0.0);
vec4 Pair(float steps) {
    return texture(_MainTex, vUv + _Step.xy * steps) + texture(_MainTex, vUv - _Step.xy * steps);
}
vec4 Shade() { return texture(_MainTex, vUv) * 0.227 + Pair(1.385) * 0.316 + Pair(3.231) * 0.0705; }
)"},

    // Softens the stairs along edges of contrast, reading a pixel and its four diagonal
    // neighbours, then blending along the edge that they show. _Step is the size of a pixel in
    // texture coordinates.
    {"smooth_edges", R"(
// A whole texel away, as sampling there would give, at a fraction of the software rasteriser's
// cost of filtering.
vec4 Beside(ivec2 offset) {
    ivec2 here = ivec2(vUv * vec2(textureSize(_MainTex, 0)));
    return texelFetch(_MainTex, clamp(here + offset, ivec2(0), textureSize(_MainTex, 0) - 1), 0);
}
)" EDGE_TEST R"(
uniform vec4 _Step = vec4(0.0);
vec4 At(vec2 offset) { return texture(_MainTex, vUv + offset * _Step.xy); }
vec4 Shade() {
    Corners corners = Look();
    vec4 color = corners.middle;
    if (IsEdge(corners)) {
        float nw = corners.nw, ne = corners.ne, sw = corners.sw, se = corners.se;
        vec2 along = vec2(sw + se - nw - ne, nw + sw - ne - se);
        float bias = max((nw + ne + sw + se) * 0.03125, 0.0078);
        along = clamp(along / (min(abs(along.x), abs(along.y)) + bias), -8.0, 8.0);
        vec4 near = 0.5 * (At(along * (-1.0 / 6.0)) + At(along * (1.0 / 6.0)));
        vec4 far = 0.5 * near + 0.25 * (At(along * -0.5) + At(along * 0.5));
        float farLuma = Luma(far);
        color = farLuma < corners.low || farLuma > corners.high ? near : far;
    }
    return Straight(color);
}
)"},

    // What the edge filter gives where it finds no edge, leaving the other pixels undrawn. The
    // software rasteriser shades both sides of a branch for every pixel, so these pixels are
    // drawn with this first, and the filter after it only where this drew nothing.
    {"smooth_flats", R"(
// Sampled nearest, which costs less again than fetching texels, and a whole texel away in the
// sampler's own steps rather than in texture coordinates.
#define Beside(offset) textureOffset(_MainTex, vUv, offset)
)" EDGE_TEST R"(
vec4 Shade() {
    Corners corners = Look();
    if (IsEdge(corners)) discard;
    return Straight(corners.middle);
}
)"},

    {"color_adjust", R"(
uniform float brightness = 1.0;
uniform float saturation = 1.0;
uniform float contrast = 1.0;
uniform float _bwBlend = 0.0;
vec4 Shade() {
    vec4 color = Albedo();
    vec3 bright = color.rgb * brightness;
    vec3 grey = vec3(dot(bright, vec3(0.2125, 0.7154, 0.0721)));
    return vec4(mix(vec3(0.5), mix(grey, bright, saturation * (1.0 - _bwBlend)), contrast), color.a);
}
)"},
};

#undef EDGE_TEST

} // namespace

std::span<const BuiltInShader> BuiltInShaders() { return kShaders; }

std::string_view StandardProperties() {
    return R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform vec4 _BaseColor = vec4(1.0);
uniform vec4 _Color = vec4(1.0);
uniform vec4 _TintColor = vec4(1.0, 1.0, 1.0, 0.5);
uniform vec4 _DecalColor = vec4(1.0, 1.0, 1.0, 0.0);
uniform vec4 _Emission = vec4(0.0);
uniform vec4 _OutlineColor = vec4(0.33, 0.2, 0.14, 1.0);
uniform float _Outline2 = 0.0;
uniform float _Alpha = 1.0;
uniform float _Roughness = 0.5;
)";
}

} // namespace Engine
