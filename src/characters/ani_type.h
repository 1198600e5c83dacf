#pragma once

namespace hollin {

/// What kind of animation a role begins or ends, as the scripts are told.
enum class AniType { None = -1, Idle, Run, Skill, Dead, Stand, Hit, HorseIdle, HorseRun };

}  // namespace hollin
