#pragma once

#include "characters/ani_type.h"
#include "characters/anim_2d_data.h"
#include "engine/scene/component.h"

namespace hollin {

class C_Anim2DSetPoint;
class C_Animator2D;

/// Beside a role's animator: tells the scripts when a clip of a known kind starts and ends, and keeps the role's
/// anchor points in place. A speed that the scripts set for such a clip lasts until it ends.
class ReceiveAnim2dEvent final : public Component {
public:
    /// The kind that a clip is reported as.
    struct C_Event3 {
        int o_indexName = 0;  ///< The two indexes are the art tool's own.
        int o_indexValue = 0;
        std::optional<std::string> o_name;
        AniType o_value = AniType::Idle;
    };

    ReceiveAnim2dEvent();

    Array<Vector2> o_hitPoints = zeroOffsets();  ///< Added to `o_hitPoint`.
    Array<Vector2> o_skillPoints = zeroOffsets();
    Vector2 o_lablePoint;
    Vector2 o_namePoint;
    Vector2 o_shadowPoint;
    Vector2 o_hitPoint;
    List<C_Event3> o_events;

    Handle<C_Animator2D> animator2D;
    Map<std::string, AniType> dic;
    const std::shared_ptr<C_Anim2DSetPoint> o_setPoint;
    float speed = 0;  ///< The animator's, when the clip started.

private:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    void readMappings();
    void onClip(const std::string& clipName, int state);
    void restoreSpeed();

    bool owesSpeed_ = false;
};

}  // namespace hollin
