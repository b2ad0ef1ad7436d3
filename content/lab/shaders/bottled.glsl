// A bottle's potion, which stays level while the bottle is tipped by _Tilt degrees. It is cut off
// at _Level above the mesh's origin, and the inside that then shows passes for its surface.
#pragma cull none
uniform float _Tilt = 0.0;
uniform float _Level = 0.065;
uniform float _Roughness = 0.3;

vec4 Shade() {
    float tilt = radians(_Tilt);
    float ripple = 0.004 * sin(vWorld.x * 35.0 + uTime * 5.0);
    if (dot(vLocal.xy, vec2(sin(tilt), cos(tilt))) > _Level + ripple) discard;
    return gl_FrontFacing ? Lit(Albedo()) : vec4(mix(vColor.rgb, vec3(1.0), 0.4), 1.0);
}
