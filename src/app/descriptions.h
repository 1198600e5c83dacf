#pragma once

namespace hollin {

/// Describes every class of the engine and the client. It must run once, before any template or script is loaded.
void describeEverything();

}  // namespace hollin
