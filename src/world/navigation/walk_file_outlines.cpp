// Whether an obstacle's outline goes once around its inside, the same way round all of it. One that crosses itself
// goes round some of its inside the other way, or twice; one that only touches itself, at a corner, with a corner on a
// side or along a cut there and back, may still pass over to the other side there and turn the other way round the
// next lobe, or go round a lobe twice.

#include "world/navigation/outline_sweep.h"
#include "world/navigation/walk_file.h"

namespace hollin {

std::optional<int> WalkFile::findSelfCrossingObstacle() const {
    for (int index = 0; index < std::ssize(obstacles); ++index) {
        if (!OutlineSweep(cornersOf(obstacles[index])).windsOnceRound()) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace hollin
