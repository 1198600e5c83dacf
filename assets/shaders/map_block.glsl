// One block of a map. The plane's renderer hands over each of a material's "_TextureNN" in turn, on a quad of its own.
#pragma name "map/multiTex30_A"
#pragma name "map/multiTex30_B"
#pragma name "map/multiTex32_A"
#pragma name "map/multiTex32_B"
#pragma name "map/multiTex30_vA"
#pragma name "map/multiTex30_vB"
#pragma name "map/multiTex32_vA"
#pragma name "map/multiTex32_vB"
#pragma name "map/map_multiTex8_A"
#pragma name "map/map_multiTex8_B"
#pragma name "map/map_multiTex8_C"
#pragma name "map/map_multiTex8_D"
#pragma queue 1500
#pragma blend off

uniform sampler2D _MainTex;

void main() {
    // Block textures repeat, so a pixel on the very edge could show the opposite side.
    fragment = vec4(texture(_MainTex, clamp(uv, 0.0001, 0.9999)).rgb * color.rgb, 1.0);
}
