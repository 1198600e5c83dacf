/*
 * Collects the rects whose layout is out of date and lays out the trees below them, one axis at a
 * time. A change is first traced up to the outermost rect that it can affect, which goes into a
 * process-wide list without duplicates. Rebuilding empties that list and walks down from each
 * root, parents before children.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <climits>

#include "base/process_wide.h"
#include "engine/host/log.h"
#include "engine/ui/ui_component.h"

namespace hollin {
namespace {

/// Laying out changes sizes, which asks for layout again; a second pass finds them settled, unless controllers fight.
constexpr int mostPasses = 4;

struct DirtyRoots : std::vector<Handle<RectTransform>> {};

bool controlsChildren(const RectTransform* rect) {
    return rect && std::ranges::any_of(rect->uiComponents(), [](UIComponent* component) {
               const auto* controller = dynamic_cast<LayoutController*>(component);
               return controller && controller->controlsChildren();
           });
}

void applyControllers(const RectTransform& rect, Axis axis, bool ofChildren) {
    // The list is indexed and its size read again at each step, so no iterator is held while a
    // controller runs.
    for (std::size_t i = 0; i < rect.uiComponents().size(); ++i) {
        auto* controller = dynamic_cast<LayoutController*>(rect.uiComponents()[i]);
        if (controller && controller->controlsChildren() == ofChildren) {
            controller->applyLayout(axis);
        }
    }
}

void layOut(const RectTransform& rect, Axis axis) {
    // The rect's own size must be settled first, since the next controllers share it out among the
    // children. The walk ends at a rect that controls no children; a group further down is a root
    // of its own.
    applyControllers(rect, axis, false);
    if (!controlsChildren(&rect)) {
        return;
    }
    applyControllers(rect, axis, true);
    for (const Handle<Transform>& child : rect.children()) {
        if (const Handle<RectTransform> below = child.as<RectTransform>()) {
            layOut(*below, axis);
        }
    }
}

/// The winner among the values that an object's sources offer.
struct Strongest {
    void offer(float offered, int offeredPriority) {
        // Pairs compare the priority first and the value second. If a text offers 80 at priority 0
        // and an element 50 at priority 1, 50 wins; if the element offers -1, the 80 stands.
        if (offered >= 0 && std::pair(offeredPriority, offered) > std::pair(priority, value)) {
            priority = offeredPriority;
            value = offered;
        }
    }

    int priority = INT_MIN;
    float value = 0;
};

}  // namespace

void Layout::markDirty(RectTransform& rect) {
    RectTransform* root = &rect;
    while (controlsChildren(root->parentRect())) {
        root = root->parentRect();
    }
    DirtyRoots& roots = processWide<DirtyRoots>();
    if (findEnabled<LayoutController>(*root) && std::find(roots.rbegin(), roots.rend(), root) == roots.rend()) {
        roots.emplace_back(root);
    }
}

void Layout::rebuildDirty() {
    DirtyRoots& roots = processWide<DirtyRoots>();
    for (int pass = 0; pass < mostPasses && !roots.empty(); ++pass) {
        // The list is emptied before the work starts, so roots marked meanwhile go to the next
        // pass. What is left after the last pass waits for the next call.
        for (const Handle<RectTransform>& root : std::exchange(roots, {})) {
            if (root) {
                runGuarded([&] { rebuildNow(*root); });
            }
        }
    }
}

void Layout::rebuildNow(RectTransform& rect) {
    for (Axis axis : bothAxes) {
        layOut(rect, axis);
    }
}

LayoutSizes Layout::sizesOf(const RectTransform& rect, Axis axis) {
    Strongest min;
    Strongest preferred;
    Strongest flexible;
    for (UIComponent* component : rect.uiComponents()) {
        if (auto* source = dynamic_cast<LayoutSource*>(component)) {
            const LayoutSizes sizes = source->layoutSizes(axis);
            min.offer(sizes.min, source->layoutPriority());
            preferred.offer(sizes.preferred, source->layoutPriority());
            flexible.offer(sizes.flexible, source->layoutPriority());
        }
    }
    // A minimum of 100 with a preferred size of 60 gives 100 for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

}  // namespace hollin
