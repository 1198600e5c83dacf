#pragma once

#include "core/game_main.h"

namespace hollin {

/// A main object that only hosts routines: it neither boots the client nor steps the scripts.
GameMain& addRoutineHost();

}  // namespace hollin
