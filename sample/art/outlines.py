"""Closed outlines, as lists of (x, y), and the triangles between them."""

import collections
import math
import random


def edges(outline):
    return list(zip(outline, outline[1:] + outline[:1]))


def contains(outline, x, y):
    crossed = [x < ax + (bx - ax) * (y - ay) / (by - ay) for (ax, ay), (bx, by) in edges(outline) if (ay > y) != (by > y)]
    return sum(crossed) % 2 == 1


def oval(x, y, rx, ry, corners=8, wobble=0):
    """Anticlockwise from the east. A wobbly one is always the same at the same place."""
    dice = random.Random(f"{x} {y}")
    turns = [(math.tau * corner / corners, 1 + dice.uniform(-wobble, wobble)) for corner in range(corners)]
    return [(x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)) for angle, reach in turns]


def rectangle(left, bottom, width, height):
    return [(left, bottom), (left + width, bottom), (left + width, bottom + height), (left, bottom + height)]


def between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def rounded(outline, times=3):
    for _ in range(times):
        outline = [between(a, b, share) for a, b in edges(outline) for share in (0.25, 0.75)]
    return outline


def curve(points, spacing):
    """Closely spaced points of a smooth, open line."""
    for _ in range(3):
        points = [points[0], *rounded(points, 1)[:-2], points[-1]]
    legs = [(a, b, math.ceil(math.dist(a, b) / spacing)) for a, b in zip(points, points[1:])]
    return [between(a, b, step / steps) for a, b, steps in legs for step in range(steps)]


def grown(outline, distance, lift=0):
    """An anticlockwise outline, moved outwards and then up."""
    moved = []
    for (ax, ay), (x, y), (bx, by) in zip(outline[-1:] + outline, outline, outline[1:] + outline[:1]):
        share = distance / math.hypot(bx - ax, by - ay)
        moved.append((x + (by - ay) * share, y - (bx - ax) * share + lift))
    return moved


def beyond(outline, level, side):
    """The part above a level for the side 1, and below it for -1."""
    kept = []
    for a, b in edges(outline):
        if (a[1] - level) * side > 0:
            kept.append(a)
        if (a[1] > level) != (b[1] > level):
            kept.append(between(a, b, (level - a[1]) / (b[1] - a[1])))
    return kept


def _circle_through(a, b, c):
    (bx, by), (cx, cy) = (b[0] - a[0], b[1] - a[1]), (c[0] - a[0], c[1] - a[1])
    area, b2, c2 = 2 * (bx * cy - by * cx), bx * bx + by * by, cx * cx + cy * cy
    x, y = (cy * b2 - by * c2) / area, (bx * c2 - cx * b2) / area
    return (a[0] + x, a[1] + y), math.hypot(x, y)


def _insert(circles, point):
    """Keeps a Delaunay triangulation, held as each triangle's circle by its corners."""
    spoiled = [corners for corners, (centre, radius) in circles.items() if math.dist(centre, point) < radius - 1e-7]
    sides = collections.Counter(side for corners in spoiled for side in edges(corners))
    for corners in spoiled:
        del circles[corners]
    for a, b in sides:
        if (b, a) not in sides:
            circles[a, b, point] = _circle_through(a, b, point)


def triangulate(border, holes):
    """Clockwise triangles that cover what lies within the border and in no hole. The outlines must not touch."""
    frame = ((-900, -900), (0, 900), (900, -900))
    circles = {frame: _circle_through(*frame)}
    walls = [edge for outline in [border, *holes] for edge in edges(outline)]
    points = [start for start, _ in walls]
    while points:
        for point in points:
            _insert(circles, point)
        # A wall that is no side of a triangle is halved until its pieces are.
        sides = {side for corners in circles for side in edges(corners)}
        missing = [wall for wall in walls if wall not in sides]
        points = [between(a, b, 0.5) for a, b in missing]
        if any(math.dist(a, b) < 0.05 for a, b in missing):
            raise ValueError(f"two outlines touch near {points[0]}")
        walls = [wall for wall in walls if wall in sides]
        walls += [half for (a, b), middle in zip(missing, points) for half in ((a, middle), (middle, b))]

    def is_ground(corners):
        x, y = (sum(values) / 3 for values in zip(*corners))
        return contains(border, x, y) and not any(contains(hole, x, y) for hole in holes)

    return list(filter(is_ground, circles))
