// An opaque, tinted picture that ignores the light.
#pragma name "Unlit/Texture"
#pragma queue 2000
#pragma blend off
#pragma depth write
#pragma cull back

uniform sampler2D _MainTex;

void main() {
    fragment = vec4(texture(_MainTex, uv).rgb * color.rgb, 1.0);
}
