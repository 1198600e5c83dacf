/*
 * Narrows the clip that the canvas walk carries to its overlap with this object's bounds on the
 * canvas.
 */
#include "engine/ui/rect_mask.h"

#include "engine/ui/canvas_contents.h"

namespace hollin {

void RectMask2D::influence(CanvasWalk& walk) {
    const Rect own = rectTransform().boundsIn(walk.contents->worldToCanvas);
    walk.inherited.clip = walk.inherited.clip ? walk.inherited.clip->intersection(own) : own;
}

}  // namespace hollin
