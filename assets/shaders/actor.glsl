// A lit model that can turn to stone from the top down, and casts a flat shadow.
#pragma name "Custom/ActorShader"
#pragma name "Lwt/Main_Ch_PBR"
#pragma queue 2000
#pragma blend off
#pragma depth write
#pragma cull back
#pragma next "Hidden/ActorShadow"
#pragma default _roleUpDir 0 1 0 0

uniform sampler2D _MainTex;
uniform vec4 _WorldPos, _roleUpDir;
uniform float _Changing, _ChangingHeight;

void main() {
    vec3 surface = texture(_MainTex, uv).rgb * color.rgb;
    float height = dot(worldPosition - _WorldPos.xyz, _roleUpDir.xyz);
    if (_Changing >= 1.0 || (_Changing > 0.0 && height > _ChangingHeight * (1.0 - _Changing))) {
        surface = vec3(0.25 + 0.5 * dot(surface, vec3(0.299, 0.587, 0.114)));
    }
    fragment = vec4(surface * lighting(), 1.0);
}
