#pragma once

namespace hollin {

class C_Animator2D;

/// Fills the animator's `o_animator` from whichever form its other data fields are in: frame lines, parsed lists or an
/// atlas. New entries replace or join the old ones. What cannot be read is logged and left out.
void loadAnim2DData(C_Animator2D& animator);

}  // namespace hollin
