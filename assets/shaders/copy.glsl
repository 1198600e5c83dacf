// Replaces the target's pixels with the main texture's, alpha included.
#pragma name "Hidden/Copy"
#pragma name "Hidden/CopyTexels" UNFILTERED
#pragma name "UI/CopyStd"
#pragma blend off
#pragma depth off

uniform sampler2D _MainTex;

void main() {
#ifdef UNFILTERED
    fragment = texelFetch(_MainTex, ivec2(uv * vec2(textureSize(_MainTex, 0))), 0);
#else
    fragment = texture(_MainTex, uv);
#endif
}
