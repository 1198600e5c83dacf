// A camera's picture, fading into a colour towards its rim. Distances run from 0 in the middle to 1 in a corner.
#pragma name "Custom/VignetteEffect"
#pragma blend off
#pragma depth off
#pragma default _Softness 0.45
#pragma default _Intensity 1
#pragma default _VignetteColor 0 0 0 1

uniform sampler2D _MainTex;
uniform float _Radius, _Softness, _Intensity;
uniform vec4 _VignetteColor;

void main() {
    vec4 texel = texture(_MainTex, uv);
    float fromMiddle = length(uv - 0.5) * sqrt(2.0);
    float fade = smoothstep(0.0, 1.0, (fromMiddle - _Radius) / max(_Softness, 0.0001));
    fragment = vec4(mix(texel.rgb, _VignetteColor.rgb, clamp(fade * _Intensity * _VignetteColor.a, 0.0, 1.0)), texel.a);
}
