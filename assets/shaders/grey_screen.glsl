// A camera's picture, drained of its colours.
#pragma name "Hidden/GreyImageEffectShader"
#pragma blend off
#pragma depth off
#pragma default _LuminosityAmount 1

uniform sampler2D _MainTex;
uniform float _LuminosityAmount;

void main() {
    vec4 texel = texture(_MainTex, uv);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    fragment = vec4(mix(texel.rgb, vec3(grey), _LuminosityAmount), texel.a);
}
