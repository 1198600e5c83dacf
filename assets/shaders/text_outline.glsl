// 3D text with an outline that is _OutlineWidth texels wide, in a font texture _TexSize texels across.
#pragma name "Custom/TextOutline"
#pragma default _TexSize 512
#pragma default _OutlineWidth 1
#pragma default _OutlineColor 0 0 0 1

uniform sampler2D _MainTex;
uniform float _TexSize, _OutlineWidth;
uniform vec4 _OutlineColor;

void main() {
    float glyph = texture(_MainTex, uv).a;
    float outline = 0.0;
    for (int i = 0; i < 9; ++i) {
        vec2 towards = vec2(i % 3 - 1, i / 3 - 1);
        outline = max(outline, texture(_MainTex, uv + towards * _OutlineWidth / _TexSize).a);
    }
    fragment = vec4(mix(_OutlineColor.rgb, color.rgb, glyph), max(glyph, outline * _OutlineColor.a) * color.a);
}
