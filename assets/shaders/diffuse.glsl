// An opaque, matt surface under the scene's light.
#pragma name "Diffuse"
#pragma queue 2000
#pragma blend off
#pragma depth write
#pragma cull back
#pragma lod 200
#pragma fallback "Unlit/Texture"

uniform sampler2D _MainTex;

void main() {
    fragment = vec4(texture(_MainTex, uv).rgb * color.rgb * lighting(), 1.0);
}
