// The beaker's liquid. The game shows the first pour only by a denser _Color and the second by a
// lower _Cutoff, so both raise the surface here.
#pragma blend alpha
#pragma order 2990
// Displace only ever lowers the surface towards the origin, tilting it by a small share of x.
#pragma stretch 1.5
uniform float _Cutoff = 0.9;
uniform float _Roughness = 0.3;

vec4 Shade() {
    float potion = smoothstep(0.47, 0.7, _Color.a);
    float swirl = smoothstep(0.3, 1.0, sin(vLocal.y * 55.0 + vLocal.x * 24.0 - uTime * 4.0));

    vec2 place = vLocal.xy * 22.0;
    place.y += sin(floor(place.x) * 5.0) * 3.0 - uTime * 1.6;
    float bubble = 1.0 - smoothstep(0.12, 0.17, length(fract(place * vec2(1.0, 0.5)) * vec2(1.0, 2.0) - 0.5));

    float pale = vNormal.y > 0.8 ? 0.3 : swirl * 0.12 + bubble * 0.5;
    // Deepened, since the glass in front washes it out.
    vec3 color = mix(vec3(dot(vColor.rgb, vec3(0.25))), vColor.rgb, 1.3);
    // Blue and red make a dull slate, which is lifted to violet.
    color += vec3(0.3, 0.0, 0.2) * (1.0 - smoothstep(0.5, 0.7, max(vColor.r, max(vColor.g, vColor.b))));
    return Lit(vec4(mix(clamp(color, 0.0, 1.0), vec3(1.0), pale), mix(0.35, 0.97, potion)));
}

#pragma vertex
void Displace(inout vec3 position, inout vec3 normal) {
    float level = 0.1 + 0.36 * smoothstep(0.47, 0.7, _Color.a) + 0.6 * (0.9 - _Cutoff);
    position.y *= level * (1.0 + 0.25 * position.x * sin(uTime * 4.0));
}
