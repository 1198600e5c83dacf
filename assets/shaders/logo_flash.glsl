// A UI picture over which a slanted gleam passes in Loop_Time seconds, and again after a pause of Time_Interval.
#pragma name "Custom/logo闪光"

uniform sampler2D _MainTex;
uniform float Flash_Angle;  // Degrees from the horizontal.
uniform float Flash_Width;
uniform float Loop_Time;
uniform float Time_Interval;

void main() {
    float passTime = max(Loop_Time, 0.001);
    float progress = mod(time, passTime + max(Time_Interval, 0.0)) / passTime;
    float slant = 1.0 / tan(radians(clamp(Flash_Angle, 1.0, 179.0)));
    float halfWidth = max(Flash_Width, 0.001) * 0.5;
    float reach = 0.5 + abs(slant) * 0.5 + halfWidth;
    float across = uv.x - 0.5 - (uv.y - 0.5) * slant;
    float gleam = max(0.0, 1.0 - abs(across - mix(-reach, reach, progress)) / halfWidth);
    fragment = texture(_MainTex, uv) * color + vec4(vec3(gleam), 0.0);
}
