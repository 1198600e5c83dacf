#pragma once

#include "core/game_main.h"

namespace hollin {

/// A main object that only hosts routines: it does not boot the client, step the scripts or upload errors.
GameMain& addRoutineHost();

}  // namespace hollin
