// A spotted sheet with a hole shaped like Pello's head. The mask's tiling, from 0.2 to 50, says how
// far it is shut; the cover's controller works out from it the hole's size and the wag of the head
// as it goes, in _Hole: the size, then the cosine and sine of the wag. Wherever the mask is no more
// than 0.4 the sheet is wholly clear, which lets the controller leave its middle unpainted;
// wherever it is at least 0.82 the sheet shows only its spots, which spots.glsl paints for less.
#pragma blend alpha
#pragma cull none
// Its colours, from its material.
uniform vec4 _SheetColor;
uniform vec4 _SpotColor;
uniform vec4 _RimColor;
uniform vec4 _Hole = vec4(0.0001, 1.0, 0.0, 0.0);

vec4 Shade() {
    float tiling = _MainTex_ST.x;
    vec2 place = (vUv - 0.5) / tiling;
    float size = _Hole.x;
    vec2 inMask = mat2(_Hole.y, _Hole.z, -_Hole.z, _Hole.y) * place / size;
    float outside = textureLod(_MainTex, inMask + 0.5, 0.0).r;
    float soft = min(fwidth(place.x) / size * 5.0, 0.1);

    vec2 cell = fract(vec2(place.x + place.y, place.x - place.y) * 13.0) - 0.5;
    vec3 color = mix(_SpotColor.rgb, _SheetColor.rgb, smoothstep(0.21, 0.225, length(cell)));
    color = mix(_RimColor.rgb, color, smoothstep(-soft, soft, outside - 0.72));
    color = mix(vec3(1.0), color, smoothstep(-soft, soft, outside - 0.61));
    return vec4(color, vColor.a * smoothstep(-soft, soft, outside - 0.5));
}
