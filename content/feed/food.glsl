// A food to colour in. Crayon takes only on white and grey, so leaves and crusts keep their colour.
uniform float _Roughness = 0.55;
uniform vec4 _OutlineColor = vec4(0.3, 0.2, 0.2, 1.0);

vec4 Shade() {
    float saturation = max(vColor.r, max(vColor.g, vColor.b)) - min(vColor.r, min(vColor.g, vColor.b));
    return Lit(mix(Albedo(), vColor, smoothstep(0.17, 0.24, saturation)));
}
