#pragma once

namespace hollin {

class Registry;

/// Describes the binding's own types and all those of the engine. It comes before any other description.
void describeEngine(Registry& registry);

}  // namespace hollin
