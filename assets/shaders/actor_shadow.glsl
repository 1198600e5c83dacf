// A model, pressed along the light onto the plane that it stands on. Only the faces that the light meets remain
// front faces, so most of the shadow is darkened once.
#pragma name "Hidden/ActorShadow"
#pragma cull back

#pragma vertex
uniform vec4 _WorldPos, _roleUpDir, _ShadowProjDir;

vec3 displace(vec3 world) {
    float descent = -dot(_ShadowProjDir.xyz, _roleUpDir.xyz);
    if (descent < 0.01) {
        // No light from above, or none yet: every triangle shrinks to a point.
        return _WorldPos.xyz;
    }
    float height = max(dot(world - _WorldPos.xyz, _roleUpDir.xyz), 0.0);
    return world + _ShadowProjDir.xyz * (height / descent) + _roleUpDir.xyz * 0.01;
}

#pragma fragment
void main() {
    fragment = vec4(0.0, 0.0, 0.0, 0.4);
}
