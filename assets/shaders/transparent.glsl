// A picture, tinted by the vertex and material colours and blended by its alpha.
#pragma name "Sprites/Default"
#pragma name "UI/Default"
#pragma name "Unlit/Transparent"
#pragma name "Custom/Texture2DMerge"

uniform sampler2D _MainTex;

void main() {
    fragment = texture(_MainTex, uv) * color;
}
