// Pello's fur. Brown times blue is mud, so a vivid _Color dyes him instead, keeping only light and
// dark. A grey one darkens as usual.
uniform vec4 _FurColor = vec4(0.74, 0.44, 0.24, 1.0);

vec4 Shade() {
    vec3 tinted = Albedo().rgb, dye = _Color.rgb;
    float strongest = max(max(dye.r, dye.g), max(dye.b, 0.001));
    float vivid = (strongest - min(min(dye.r, dye.g), dye.b)) / strongest * step(0.01, strongest);
    float light = dot(tinted, vec3(1.0)) / max(dot(dye, _FurColor.rgb), 0.001);
    vec3 dyed = mix(dye * min(light, 1.0), vec3(1.0), clamp((light - 1.0) * 0.7, 0.0, 0.75));
    return Lit(vec4(mix(tinted, dyed, vivid), 1.0));
}
