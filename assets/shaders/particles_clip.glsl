// Light that is added only within an area of the world: its left, bottom, right and top.
#pragma name "Particles/ParticlesClipShader"
#pragma blend additive

uniform sampler2D _MainTex;
uniform vec4 _Area;

void main() {
    bool isInside = clamp(worldPosition.xy, _Area.xy, _Area.zw) == worldPosition.xy;
    fragment = isInside ? texture(_MainTex, uv) * color : vec4(0.0);
}
