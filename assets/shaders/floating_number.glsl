// A floating combat number: 16 pictures, each placed on the quad by its scale and offset, the later over the earlier.
#pragma name "Custom/PiaoZi"

uniform sampler2D _Texture00, _Texture01, _Texture02, _Texture03;
uniform sampler2D _Texture04, _Texture05, _Texture06, _Texture07;
uniform sampler2D _Texture08, _Texture09, _Texture10, _Texture11;
uniform sampler2D _Texture12, _Texture13, _Texture14, _Texture15;
uniform vec4 _Texture00_ST, _Texture01_ST, _Texture02_ST, _Texture03_ST;
uniform vec4 _Texture04_ST, _Texture05_ST, _Texture06_ST, _Texture07_ST;
uniform vec4 _Texture08_ST, _Texture09_ST, _Texture10_ST, _Texture11_ST;
uniform vec4 _Texture12_ST, _Texture13_ST, _Texture14_ST, _Texture15_ST;

// Colours are multiplied by their alpha while they are laid over each other.
vec4 over(vec4 below, sampler2D picture, vec4 placement) {
    vec2 point = uv * placement.xy + placement.zw;
    if (point != clamp(point, 0.0, 1.0)) {
        return below;
    }
    vec4 texel = textureLod(picture, point, 0.0);
    return mix(below, vec4(texel.rgb, 1.0), texel.a);
}

void main() {
    vec4 sum = vec4(0.0);
    sum = over(sum, _Texture00, _Texture00_ST);
    sum = over(sum, _Texture01, _Texture01_ST);
    sum = over(sum, _Texture02, _Texture02_ST);
    sum = over(sum, _Texture03, _Texture03_ST);
    sum = over(sum, _Texture04, _Texture04_ST);
    sum = over(sum, _Texture05, _Texture05_ST);
    sum = over(sum, _Texture06, _Texture06_ST);
    sum = over(sum, _Texture07, _Texture07_ST);
    sum = over(sum, _Texture08, _Texture08_ST);
    sum = over(sum, _Texture09, _Texture09_ST);
    sum = over(sum, _Texture10, _Texture10_ST);
    sum = over(sum, _Texture11, _Texture11_ST);
    sum = over(sum, _Texture12, _Texture12_ST);
    sum = over(sum, _Texture13, _Texture13_ST);
    sum = over(sum, _Texture14, _Texture14_ST);
    sum = over(sum, _Texture15, _Texture15_ST);
    fragment = vec4(sum.rgb / max(sum.a, 0.001), sum.a) * color;
}
