// Nearly clear face on, and milky towards its outline.
#pragma blend alpha
uniform float _Roughness = 0.12;

vec4 Shade() {
    float edge = 1.0 - abs(dot(normalize(vNormal), vView));
    return Lit(vec4(0.86, 0.95, 1.0, mix(0.1, 0.85, edge * edge)));
}
