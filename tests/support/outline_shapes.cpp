/*
 * Builds outlines and small maps from a rough corner count, by plain formulas without randomness.
 * The star, lobes and fan share one pattern, a tip followed by a corner where two spikes meet, and
 * `withNotches` relies on it: it steps through the meeting corners and fills each gap with a
 * triangle. Changing the order in which a shape lists its corners therefore means changing the
 * start and step passed for it too.
 */
#include "support/outline_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hollin {

WalkFile::Outline spikyStar(int corners) {
    WalkFile::Outline outline;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = corner * 2 * std::numbers::pi / corners;
        // Even corners are the inner ones. An odd count would put two inner corners side by side,
        // the last and the first.
        const double radius = corner % 2 == 0 ? 1 : 299;
        outline.push_back(
            {static_cast<float>(300 + radius * std::cos(angle)), static_cast<float>(300 + radius * std::sin(angle))});
    }
    return outline;
}

WalkFile::Outline lobesOnALongSide(int corners) {
    // The outline has 2 * lobes + 1 corners, so an even count gives one fewer: 8 makes 3 lobes and
    // 7 corners.
    const int lobes = std::max(1, (corners - 1) / 2);
    WalkFile::Outline outline = {{0, 0}, {static_cast<float>(lobes), 0}};
    for (int lobe = lobes; lobe >= 1; --lobe) {
        outline.push_back({static_cast<float>(lobe) - 0.5f, 1});
        // The last lobe ends on (0, 0), which the outline already starts with, so its foot is not
        // repeated.
        if (lobe > 1) {
            outline.push_back({static_cast<float>(lobe - 1), 0});
        }
    }
    return outline;
}

WalkFile::Outline spikeFan(int corners) {
    const int spikes = std::max(1, corners / 3);
    const double spread = 2 * std::numbers::pi / 3;
    const double width = spread / spikes;
    const auto tip = [](double angle) {
        return Vector2{static_cast<float>(1000 * std::cos(angle)), static_cast<float>(1000 * std::sin(angle))};
    };
    WalkFile::Outline outline;
    for (int spike = 0; spike < spikes; ++spike) {
        // A spike fills the middle half of its slice. With 12 corners there are 4 slices of 30
        // degrees, and the first, from -60, has its tips at -52.5 and -37.5.
        const double from = -spread / 2 + spike * width;
        outline.push_back({0, 0});
        outline.push_back(tip(from + width / 4));
        outline.push_back(tip(from + width * 3 / 4));
    }
    return outline;
}

namespace {

/// The outline as the map's obstacle, and a triangle from the corner before each of the corners that `first` and
/// `step` pick, through it, to the corner after it.
WalkFile withNotches(WalkFile::Outline outline, int first, int step) {
    WalkFile file;
    const int count = static_cast<int>(outline.size());
    // `first` must be at least 1, as the corner before it is read. A star of 8 takes corners 2, 4
    // and 6, and the notch at corner 0 stays empty.
    for (int corner = first; corner + 1 < count; corner += step) {
        file.triangles.push_back({{outline[corner - 1], outline[corner], outline[corner + 1]}});
    }
    file.obstacles.push_back(std::move(outline));
    return file;
}

}  // namespace

WalkFile spikyStarWithNotches(int corners) {
    return withNotches(spikyStar(corners), 2, 2);
}

WalkFile spikyStarUnderARock(int corners) {
    WalkFile file = spikyStarWithNotches(corners);
    file.obstacles.push_back({{299.5f, 299.5f}, {300.5f, 299.5f}, {300.5f, 300.5f}, {299.5f, 300.5f}});
    return file;
}

WalkFile rocksBesideOverlappingTriangles(int corners) {
    const int rocks = std::max(1, corners / 4);
    // Rocks stand 4 apart and reach 2 with their triangles, so neighbours never touch. Ten rocks
    // make rows of 4, with rock 5 at (4, 4).
    const int row = static_cast<int>(std::ceil(std::sqrt(rocks)));
    WalkFile file;
    for (int rock = 0; rock < rocks; ++rock) {
        const float x = static_cast<float>(rock % row) * 4;
        const float y = static_cast<float>(rock / row) * 4;
        file.obstacles.push_back({{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}});
        file.triangles.push_back({{{x + 1, y}, {x + 2, y}, {x + 1, y + 1}}});
        file.triangles.push_back({{{x, y + 1}, {x + 1, y + 1}, {x, y + 2}}});
    }
    file.triangles.push_back({{{-10, -10}, {-5, -10}, {-10, -5}}});
    file.triangles.push_back({{{-9, -9}, {-6, -9}, {-9, -6}}});
    return file;
}

WalkFile lobesWithNotches(int corners) {
    return withNotches(lobesOnALongSide(corners), 3, 2);
}

WalkFile spikeFanWithGaps(int corners) {
    return withNotches(spikeFan(corners), 3, 3);
}

WalkFile::Outline windingAgainst(WalkFile::Outline outline, int first, int last) {
    // `last` is included, hence the + 1.
    std::reverse(outline.begin() + first, outline.begin() + last + 1);
    return outline;
}

}  // namespace hollin
