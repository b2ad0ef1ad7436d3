// The pool's surface. It repaints the backdrop's own water, wavering and sparkling, so that it
// meets the painted stones and lily pads exactly: whatever is blue in _MainTex is water.
#pragma blend alpha
#pragma cull none
#pragma order 2900
// The backdrop's camera: its place; the sine and cosine of its pitch, and its picture's zoom.
uniform vec4 _Eye = vec4(0.0, 1.9, 3.85, 0.0);
uniform vec4 _Lens = vec4(0.32557, 0.94552, 1.7498, 0.76993);
// 1 on a waterfall, where the pattern runs downwards.
uniform float _Falling = 0.0;

// A sine-like wave of period 1 that costs the software rasteriser a fraction of sin().
vec2 Wave(vec2 phase) {
    vec2 saw = abs(fract(phase) * 2.0 - 1.0);
    return saw * saw * (6.0 - 4.0 * saw) - 1.0;
}

vec2 InBackdrop(vec3 place) {
    vec3 ray = place - _Eye.xyz;
    vec2 across = vec2(-ray.x, ray.y * _Lens.y - ray.z * _Lens.x);
    return 0.5 + across * _Lens.zw / (-ray.y * _Lens.x - ray.z * _Lens.y);
}

vec4 Shade() {
    vec2 place = mix(vWorld.xz * 0.9, vec2(vWorld.x * 4.5, vWorld.y * 0.7 + uTime * 0.8), _Falling);
    vec2 swell = Wave(place.yx * vec2(0.83, 1.1) + uTime * vec2(0.13, -0.11));
    vec2 chop = Wave(vec2(place.x + place.y, place.x - place.y) * vec2(1.3, 1.07) + swell * 0.21 + uTime * 0.09);
    vec3 painted = texture(_MainTex, InBackdrop(vWorld) + chop * vec2(0.002, 0.0006)).rgb;
    float wet = smoothstep(0.1, 0.3, painted.b - painted.r) * smoothstep(-0.12, -0.04, painted.b - painted.g);

    float height = chop.x + chop.y * 0.9 + swell.x * 0.45;
    float caustic = 1.0 - smoothstep(0.0, 0.34, abs(height));
    float light = caustic * (0.17 + swell.y * 0.11 + _Falling * 0.55) + height * 0.035;
    return vec4(mix(painted, vec3(0.86, 1.0, 1.0), light), wet * 0.86);
}
