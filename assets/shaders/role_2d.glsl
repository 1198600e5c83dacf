// A frame of a 2D role. Art that was painted on black can have that background dropped.
#pragma name "Custom/Role2D"
#pragma default _clearBlackBackValue 0.05

uniform sampler2D _MainTex;
uniform float _IsClearBlackBack, _clearBlackBackValue;

void main() {
    vec4 texel = texture(_MainTex, uv);
    bool isBackground = _IsClearBlackBack > 0.5 && max(texel.r, max(texel.g, texel.b)) < _clearBlackBackValue;
    fragment = isBackground ? vec4(0.0) : texel * color;
}
