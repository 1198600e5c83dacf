// A tinted picture that adds its light to what lies behind it.
#pragma name "Particles/Additive"
#pragma blend additive

uniform sampler2D _MainTex;

void main() {
    fragment = texture(_MainTex, uv) * color;
}
