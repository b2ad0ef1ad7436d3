// Turning rays about a glow.
#pragma cull none
uniform vec4 _RayColor = vec4(0.25, 0.74, 0.96, 1.0);
uniform vec4 _GlowColor = vec4(0.85, 0.97, 1.0, 1.0);

vec4 Shade() {
    vec2 place = vUv - 0.5;
    float reach = length(place);
    float ray = smoothstep(-0.06, 0.06, sin(atan(place.y, place.x) * 12.0 + uTime * 3.0));
    float glow = 1.0 - smoothstep(0.03, 0.26, reach);
    return vec4(mix(_RayColor.rgb, _GlowColor.rgb, mix(ray * 0.22, 1.0, glow)), 1.0);
}
