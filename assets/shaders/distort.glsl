// A picture that wavers as a second one drifts across it. With _IsClip it shows only within an area of the world.
#pragma name "Mb/Transparent/Tex2Distort"
#pragma default _DistortStrength 0.05

uniform sampler2D _MainTex, _DistortTex;
uniform vec4 _DistortTex_ST, _DistortSpeed, _Area;
uniform float _DistortStrength, _IsClip;

void main() {
    vec2 drifted = uv * _DistortTex_ST.xy + _DistortTex_ST.zw + _DistortSpeed.xy * time;
    vec2 waver = (texture(_DistortTex, drifted).rg - 0.5) * _DistortStrength;
    vec4 texel = texture(_MainTex, uv + waver) * color;
    bool isCut = _IsClip > 0.5 && clamp(worldPosition.xy, _Area.xy, _Area.zw) != worldPosition.xy;
    fragment = isCut ? vec4(0.0) : texel;
}
