// Clearest face on, and milky towards its outline.
#pragma blend alpha
uniform float _Haze = 0.3;
uniform float _Roughness = 0.12;

vec4 Shade() {
    float edge = 1.0 - abs(dot(normalize(vNormal), vView));
    edge *= edge;
    return Lit(vec4(mix(vColor.rgb, vec3(1.0), edge), mix(_Haze, 1.0, edge)));
}
