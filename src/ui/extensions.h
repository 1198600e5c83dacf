#pragma once

#include <string_view>

#include "base/sequences.h"
#include "engine/scene/scene_object.h"

namespace hollin {

class Extensions {
public:
    /// That of the nearest canvas, on the object or above it; 0 without one.
    static int getRenderOrder(const Transform& transform);

    /// The descendant at the path `name` from `parent`, or else from an object up to `depth` levels below it, depth
    /// first. A negative depth sets no limit.
    static Handle<Transform> SearchChild(const Transform& parent, std::string_view name, int depth);

    static List<int> ToList(const Array<int>& numbers) { return numbers.snapshot(); }
    static void Exit(const Action& callback) { callback(); }
};

/// Numbers for a template to carry.
class IntList final : public Component {
public:
    List<int> list;
};

}  // namespace hollin
