// A UI picture without its colours, for a disabled button.
#pragma name "Custom/MaskGray2"
#pragma name "Custom/GrayShader"

uniform sampler2D _MainTex;

void main() {
    vec4 tinted = texture(_MainTex, uv) * color;
    fragment = vec4(vec3(dot(tinted.rgb, vec3(0.299, 0.587, 0.114))), tinted.a);
}
