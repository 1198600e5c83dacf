/*
 * Prepares and paints what one root canvas shows. An update gathers the graphics, brings their
 * meshes and placed vertices up to date, and records a footprint for each one with a visible area.
 * Graphics are sorted into runs again only when the footprints or the number of strata differ from
 * those of the last sort. Painting follows the stored order but takes colour and alpha afresh, so
 * a fade needs no sorting.
 */
#include "engine/ui/canvas_picture.h"

#include <algorithm>
#include <limits>

#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

namespace hollin {
namespace {

/// How many batches a graphic may be moved back across.
constexpr std::size_t farthestMove = 16;

}  // namespace

bool CanvasPicture::Footprint::batchesWith(const Footprint& other) const {
    return texture == other.texture && material == other.material && clip == other.clip;
}

void CanvasPicture::update(SceneObject& root, int sortingOrder, bool snapsToPixels, float pixelsPerUnit) {
    contents_.gather(root, sortingOrder);
    footprints_.clear();
    for (int index = 0; index < std::ssize(contents_.graphics); ++index) {
        const Handle<Graphic>& graphic = contents_.graphics[index].graphic;
        // Called for its effect: `place` copies `mesh_` directly, which must be current by then.
        if (graphic) {
            graphic->mesh();
        }
        // Building a mesh calls listeners, which may have destroyed anything.
        if (graphic) {
            place(*graphic, snapsToPixels ? pixelsPerUnit : 0);
            addFootprint(index);
        }
    }
    // The number of strata is compared as well, because a new stratum without visible graphics
    // leaves no footprint, yet `paint` looks up an order for it.
    if (footprints_ != sortedFootprints_ || order_.size() != contents_.sortingOrders.size()) {
        sortedFootprints_ = footprints_;
        sort();
    }
}

void CanvasPicture::paint(Painter& painter, int stratum, bool ignoresDepth) const {
    for (int index : order_.at(stratum)) {
        const auto& [graphic, state] = contents_.graphics.at(index);
        // The graphic may have been destroyed since the update.
        if (!graphic) {
            continue;
        }
        const Color tint = graphic->renderedColor();
        if (tint.a * state.alpha > 0) {
            painter.draw({.geometry = {graphic->placed_.vertices},
                          .material = graphic->material().get(),
                          .texture = graphic->mainTexture(),
                          .placement = &contents_.canvasToWorld,
                          .tint = tint.withAlpha(tint.a * state.alpha),
                          .clip = state.clip,
                          .ignoresDepth = ignoresDepth});
        }
    }
}

/// A `snapDensity` of 0 leaves the vertices where they fall.
void CanvasPicture::place(Graphic& graphic, float snapDensity) const {
    Graphic::Placed& placed = graphic.placed_;
    if (!assignIfChanged(placed.placementVersion, graphic.transform().placementVersion())) {
        return;
    }
    const Matrix4 toCanvas = contents_.worldToCanvas * graphic.transform().localToWorld();
    // A quarter of the largest float, so that the difference between the two corners stays finite
    // when an empty mesh leaves them as they are.
    constexpr float far = std::numeric_limits<float>::max() / 4;
    Vector2 low{far, far};
    Vector2 high{-far, -far};
    placed.vertices = graphic.mesh_.vertices();
    for (Vertex& vertex : placed.vertices) {
        vertex.position = toCanvas.transformPoint(vertex.position);
        if (snapDensity > 0) {
            // Rounds to the nearest pixel. At a density of 2, 10.3 becomes 20.6 pixels, then 21,
            // and so 10.5 units.
            vertex.position.x = std::floor(vertex.position.x * snapDensity + 0.5f) / snapDensity;
            vertex.position.y = std::floor(vertex.position.y * snapDensity + 0.5f) / snapDensity;
        }
        low = componentMin(low, vertex.position.xy());
        high = componentMax(high, vertex.position.xy());
    }
    placed.bounds = Rect::between(low, high);
}

void CanvasPicture::addFootprint(int index) {
    const auto& [graphic, state] = contents_.graphics[index];
    const Rect bounds = state.clip ? graphic->placed_.bounds.intersection(*state.clip) : graphic->placed_.bounds;
    // A graphic that is clipped away or has no area gets no footprint, and so is not painted at
    // all.
    if (bounds.width > 0 && bounds.height > 0) {
        footprints_.push_back(
            {index, state.stratum, graphic->material().get(), graphic->mainTexture(), state.clip, bounds});
    }
}

void CanvasPicture::sort() {
    std::vector<std::vector<Run>> strata(contents_.sortingOrders.size());
    for (const Footprint& footprint : footprints_) {
        // Runs point into `footprints_`, which must not grow while they are in use; `order_` keeps
        // only indices.
        runFor(footprint, strata[footprint.stratum]).push_back(&footprint);
    }
    order_.assign(strata.size(), {});
    for (std::size_t stratum = 0; stratum < strata.size(); ++stratum) {
        for (const Run& run : strata[stratum]) {
            for (const Footprint* footprint : run) {
                order_[stratum].push_back(footprint->entry);
            }
        }
    }
}

/// The latest run that the graphic can join without slipping under something that it should cover; else a new one.
CanvasPicture::Run& CanvasPicture::runFor(const Footprint& footprint, std::vector<Run>& runs) {
    const auto isCovered = [&](const Footprint* other) { return other->bounds.overlaps(footprint.bounds); };
    for (std::size_t back = 1; back <= std::min(runs.size(), farthestMove); ++back) {
        Run& run = runs[runs.size() - back];
        // Tested before the overlap, because a graphic joins at the end of a run and is drawn over
        // all that the run holds already.
        if (run.front()->batchesWith(footprint)) {
            return run;
        }
        // Going back past this run would draw the graphic beneath something it overlaps. With
        // pictures A and B of one texture and a caption between them, B joins A for two batches if
        // it is clear of the caption; otherwise it starts a third.
        if (std::any_of(run.rbegin(), run.rend(), isCovered)) {
            break;
        }
    }
    return runs.emplace_back();
}

}  // namespace hollin
