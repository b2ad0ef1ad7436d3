// The cover's sheet where its mask reads neither hole nor rim: its spots, as its own shader paints
// them there, for less.
#pragma blend alpha
#pragma cull none
uniform vec4 _SheetColor;
uniform vec4 _SpotColor;

vec4 Shade() {
    vec2 place = (vUv - 0.5) / _MainTex_ST.x;
    vec2 cell = fract(vec2(place.x + place.y, place.x - place.y) * 13.0) - 0.5;
    vec3 color = mix(_SpotColor.rgb, _SheetColor.rgb, smoothstep(0.21, 0.225, length(cell)));
    return vec4(color, vColor.a);
}
