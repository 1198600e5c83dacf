#pragma once

#include <string>

#include "base/handle.h"
#include "base/ordered_map.h"
#include "base/vectors.h"

namespace hollin {

class C_Animator2D;
class ReceiveAnim2dEvent;
class Transform;

/// Places the children of a 2D role that names, shadows, hits and skills attach to.
class C_Anim2DSetPoint final : public AnyObject {
public:
    static constexpr const char* e_EmissionPoint3 = "EmissionPoint3";
    static constexpr const char* e_HitPoint = "HitPoint";
    static constexpr const char* e_HeadPoint = "HeadPoint";
    static constexpr const char* e_Mask = "Mask";
    static constexpr const char* e_NamePoint = "NamePoint";

    static constexpr const char* a_idle = "idle";
    static constexpr const char* a_Speed = "speed";
    static constexpr const char* a_Skill0 = "skill0";
    static constexpr const char* a_hit = "hit";
    static constexpr const char* a_Dead = "dead";

    /// The anchor that the art tool edits in its preview, and where it wants it.
    static inline std::string o_showEditorPointName;
    static inline int o_showEditorPointNameIndex = 0;
    static inline std::string o_lastShowEditorPointName;
    static inline Vector2 o_showEditorPoint;

    void S_init(ReceiveAnim2dEvent& owner, C_Animator2D& animator);

    /// Places the anchor that goes with the clip, if any, for the role's direction.
    void S_SetPosi(const std::string& clipName);

    /// In the preview: moves the edited anchor, and the marker that shows it.
    void updatePreview();
    void endPreview();

    Handle<C_Animator2D> animator2D;
    Handle<ReceiveAnim2dEvent> parent;
    Map<std::string, Handle<Transform>> childDic;  ///< The animator's children when it was set up.
    Handle<Transform> child;
    Handle<Transform> o_Sphere;

private:
    Handle<Transform> findAnchor(const std::string& name) const;
    void place(const std::string& anchorName, Vector2 position);
    void createMarker();
};

}  // namespace hollin
