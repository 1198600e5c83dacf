// A round spot of light that needs no picture.
#pragma name "Particles/Spark"
#pragma blend additive

void main() {
    fragment = vec4(color.rgb, color.a * (1.0 - smoothstep(0.0, 0.5, length(uv - 0.5))));
}
