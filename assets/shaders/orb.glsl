// A glass globe on a quad, filled to a level with a liquid in which smoke and sparks drift. Every layer repeats with
// a period of 1, so its offset may grow for ever.
#pragma name "Custom/Orb"
#pragma default _Fill 1
#pragma default _BaseColor 0.45 0 0 1
#pragma default _Color 1 0.25 0.15 1
#pragma default _SurfaceColor 1 0.7 0.6 1

uniform vec4 _BaseColor, _Color, _SurfaceColor;
uniform float _Fill, _SurfaceOffsetX;
uniform float _Smoke1OffsetX, _Smoke1OffsetY, _Smoke2OffsetX, _Smoke2OffsetY;
uniform float _Particles1OffsetX, _Particles1OffsetY, _Particles2OffsetX, _Particles2OffsetY;

const float turn = 6.2831853;

float smoke(vec2 place) {
    vec2 angle = fract(place) * turn;
    return 0.5 + 0.5 * sin(angle.x + 1.5 * sin(angle.y)) * cos(2.0 * angle.y + sin(angle.x));
}

float sparks(vec2 place) {
    vec2 grid = fract(place) * 4.0;
    vec2 cell = floor(grid);
    vec2 spot = 0.5 + 0.35 * sin(vec2(dot(cell, vec2(12.9, 78.2)), dot(cell, vec2(39.3, 11.1))));
    return 1.0 - smoothstep(0.0, 0.07, distance(grid - cell, spot));
}

vec3 liquid(float depth) {
    float haze = smoke(uv - vec2(_Smoke1OffsetX, _Smoke1OffsetY)) * smoke(uv.yx - vec2(_Smoke2OffsetY, _Smoke2OffsetX));
    float glint = sparks(uv - vec2(_Particles1OffsetX, _Particles1OffsetY)) +
                  sparks(uv * 1.5 - vec2(_Particles2OffsetX, _Particles2OffsetY));
    vec3 body = mix(_BaseColor.rgb, _Color.rgb, haze) + _Color.rgb * glint * 0.6;
    return mix(_SurfaceColor.rgb, body, smoothstep(0.0, 0.03, depth));
}

void main() {
    float fromMiddle = length(uv - 0.5) * 2.0;
    float ripple = 0.05 * _Fill * (1.0 - _Fill) * sin(fract(uv.x + _SurfaceOffsetX) * 2.0 * turn);
    float depth = _Fill + ripple - uv.y;
    vec4 inside = depth > 0.0 ? vec4(liquid(depth), 1.0) : vec4(vec3(0.1), 0.45);
    inside.rgb *= 1.0 - 0.6 * pow(fromMiddle, 4.0);
    inside += 0.4 * (1.0 - smoothstep(0.0, 0.16, distance(uv, vec2(0.35, 0.74))));
    fragment = vec4(inside.rgb, min(inside.a, 1.0) * (1.0 - smoothstep(0.97, 1.0, fromMiddle)));
}
