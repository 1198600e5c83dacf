"""Paints a place, cuts it into blocks, and describes where one can walk."""

import json
import math
import random

from art.canvas import Canvas, darker, lighter, mix, rgb
from art.outlines import beyond, contains, curve, grown, oval, rounded, triangulate
from art.places import BLOCK
from art.props import SHADE, STONE, WOOD

SAND = rgb("e2c68c")
WATER = rgb("3f9fc4")
BRIDGE_HALF_WIDTH = 0.85
MINI_MAP_WIDTH = 400


class Painter:
    def __init__(self, place, block_pixels):
        self.place = place
        self.dice = random.Random(place.name)
        self.grass = rgb(place.grass)
        self.shore = rounded(place.lake)
        self.canvas = Canvas(*place.size, block_pixels / BLOCK, self.grass)

    def paint(self):
        for layer in (self._grass, self._flowers, self._paths, self._square, self._lake, self._bridge, self._props):
            layer()
        return self.canvas.picture()

    def _spots(self, per_square_unit):
        width, height = self.place.size
        count = round(width * height * per_square_unit)
        return [(self.dice.uniform(0, width), self.dice.uniform(0, height)) for _ in range(count)]

    def _near(self, x, y, reach):
        return x + self.dice.uniform(-reach, reach), y + self.dice.uniform(-reach, reach) * 0.7

    def _tuft(self, x, y, color, height=0.2):
        for lean in (-0.09, 0, 0.1):
            tip = (x + 1.5 * lean, y + height * self.dice.uniform(0.7, 1.2))
            self.canvas.polygon([(x + lean / 2 - 0.03, y), (x + lean / 2 + 0.03, y), tip], color)

    def _grass(self):
        self.canvas.box(0, 0, *self.place.size, darker(self.grass, 0.3))
        for inset, shade in [(1.6, 0.2), (0.7, 0.1), (-0.4, 0)]:
            self.canvas.polygon(rounded(grown(self.place.clearing, inset)), darker(self.grass, shade))
        for x, y in self._spots(0.22):
            size, tint = self.dice.uniform(0.7, 2.4), self.dice.choice([rgb("e9ee82"), rgb("2f8050")])
            self.canvas.polygon(rounded(oval(x, y, size, 0.6 * size, 11, 0.35), 2), tint, 0.1)
        for x, y in self._spots(2.5):
            self.canvas.ellipse(x, y, self.dice.uniform(0.05, 0.14), 0.035, lighter(self.grass, 0.5), 0.3)
        for x, y in self._spots(1.3):
            self._tuft(x, y, self.dice.choice([darker(self.grass, 0.17), lighter(self.grass, 0.22)]))

    def _flowers(self):
        for bed in self._spots(0.075):
            color = rgb(self.dice.choice(self.place.flowers))
            for _ in range(self.dice.randint(3, 8)):
                x, y = self._near(*bed, 0.7)
                self._tuft(x, y - 0.16, darker(self.grass, 0.25), 0.15)
                for petal in oval(x, y, 0.052, 0.045, 5):
                    self.canvas.disc(*petal, 0.04, color)
                self.canvas.disc(x, y, 0.03, rgb("f2a72e"))

    def _paths(self):
        steps = [self._near(*point, 0.1) for path in self.place.paths for point in curve(path, 0.3)]
        widths = [self.dice.uniform(0.7, 0.88) for _ in steps]
        coats = [(0.16, 0, mix(self.grass, SAND, 0.3)), (0.03, 0.03, darker(SAND, 0.2)), (0, -0.03, darker(SAND, 0.05)), (-0.28, -0.03, SAND)]
        for margin, lift, color in coats:
            for (x, y), width in zip(steps, widths):
                self.canvas.ellipse(x, y + lift, width + margin, 0.85 * (width + margin), color)
        for step in steps:
            (x, y), size = self._near(*step, 0.7), self.dice.uniform(0.03, 0.08)
            self.canvas.ellipse(x, y - 0.02, size * 1.1, size * 0.7, darker(SAND, 0.22))
            self.canvas.ellipse(x, y, size, size * 0.6, lighter(SAND, 0.5))

    def _square(self):
        x, y, rx, ry = self.place.square
        self.canvas.ellipse(x, y, rx + 0.32, ry + 0.27, darker(SAND, 0.08))
        self.canvas.ellipse(x, y, rx + 0.08, ry + 0.06, darker(SAND, 0.3))
        rings = 7
        for ring in range(rings):
            count, inner, outer = 5 + 6 * ring, (ring + 0.06) / rings, (ring + 0.97) / rings
            for stone in range(count):
                first, last = (math.tau * (stone + share) / count + ring for share in (0.03, 0.97))
                polar = [(inner, first), (outer, first), (outer, last), (inner, last)]
                corners = [(x + rx * reach * math.cos(a), y + ry * reach * math.sin(a)) for reach, a in polar]
                tone = mix(lighter(STONE, 0.45), SAND if ring < rings - 1 else STONE, self.dice.uniform(0.1, 0.8))
                self.canvas.polygon(rounded([corner for corner in corners for _ in range(2)], 2), tone)

    def _lake(self):
        canvas, shore = self.canvas, self.shore
        canvas.polygon(grown(shore, 0.5), mix(self.grass, SAND, 0.35))
        canvas.polygon(grown(shore, 0.28), SAND)
        canvas.polygon(grown(shore, 0.05, 0.05), darker(SAND, 0.3))
        canvas.polygon(grown(shore, -0.02, -0.04), rgb("dff6ee"))
        for inset, depth in [(0.1, 0), (0.4, 0.35), (0.8, 0.7), (1.3, 1)]:
            canvas.polygon(grown(shore, -inset, -0.04), mix(rgb("7fd6d2"), WATER, depth))
        open_water = grown(shore, -0.6)
        for x, y in filter(lambda spot: contains(open_water, *spot), self._spots(1.6)):
            if self.dice.random() < 0.22:
                self._lily(x, y)
            else:
                canvas.stroke((x - self.dice.uniform(0.05, 0.25), y), (x + 0.15, y), 0.022, rgb("ffffff"), 0.4)
        for x, y in self.dice.sample(shore, 16):
            if abs(y - self.place.bridge) > 1.8:
                self._reeds(x, y)

    def _lily(self, x, y):
        self.canvas.ellipse(x + 0.03, y - 0.05, 0.26, 0.17, SHADE, 0.2)
        self.canvas.polygon([(x, y), *oval(x, y, 0.25, 0.17, 14)[1:]], rgb("6cbf5a"))
        if self.dice.random() < 0.45:
            self._tuft(x - 0.04, y, rgb("ffc2dc"), 0.17)
            self.canvas.ellipse(x - 0.04, y + 0.02, 0.09, 0.05, rgb("fff0f5"))

    def _reeds(self, x, y):
        for _ in range(4):
            foot = self._near(x, y, 0.2)
            top = self._near(foot[0], foot[1] + 0.55, 0.13)
            self._tuft(*foot, rgb("4c8f45"), 0.42)
            self.canvas.stroke(foot, top, 0.014, rgb("3d7a40"))
            self.canvas.stroke(top, (top[0], top[1] + 0.1), 0.035, darker(WOOD, 0.15))

    def _bridge(self):
        canvas, y, half = self.canvas, self.place.bridge, BRIDGE_HALF_WIDTH
        banks = [x for x, level in self.shore if abs(level - y) < half]
        left, length = min(banks) - 0.5, max(banks) - min(banks) + 1
        canvas.box(left + 0.3, y - half - 0.42, length - 0.5, 1, SHADE, 0.28, radius=0.2)
        canvas.box(left - 0.02, y - half - 0.13, length + 0.04, 2 * half + 0.1, darker(WOOD, 0.45), radius=0.05)
        planks = round(length / 0.3)
        for plank in range(planks):
            bottom, tone = y - half + self.dice.uniform(-0.04, 0.04), lighter(WOOD, self.dice.uniform(0.2, 0.36))
            canvas.box(left + length * plank / planks, bottom, length / planks - 0.035, 2 * half, tone, radius=0.04)
        for foot in (y + half - 0.08, y - half - 0.1):
            canvas.stroke((left + 0.1, foot + 0.07), (left + length - 0.1, foot + 0.07), 0.05, SHADE, 0.2)
            canvas.stroke((left + 0.1, foot + 0.3), (left + length - 0.1, foot + 0.3), 0.05, WOOD)
            for post in range(6):
                x = left + 0.1 + (length - 0.2) * post / 5
                canvas.stroke((x, foot - 0.05), (x, foot + 0.38), 0.085, darker(WOOD, 0.25))
                canvas.ellipse(x, foot + 0.42, 0.08, 0.055, lighter(WOOD, 0.45))

    def _woods(self):
        """Trees in staggered rows, wherever neither foot nor crown reaches into the clearing."""
        width, height = self.place.size
        margin = grown(self.place.clearing, 0.7)
        for row in range(-2, round(height / 1.25) + 1):
            for column in range(round(width / 1.9) + 1):
                x, y = self._near(1.9 * (column + row % 2 / 2), 1.25 * row, 0.45)
                if not contains(margin, x, y + 0.5) and not contains(margin, x, y + 2.7):
                    kind, color = self.dice.choice(self.place.woods)
                    yield kind(x, y, self.dice.uniform(0.85, 1.1), color)

    def _props(self):
        props = sorted([*self.place.props, *self._woods()], key=lambda prop: -prop.y)
        for prop in props:
            self.canvas.origin = prop.x, prop.y
            prop.paint_shadow(self.canvas)
        for prop in props:
            self.canvas.origin = prop.x, prop.y
            prop.paint(self.canvas, self.dice)


def describe(place):
    """The content of "map.json"."""
    (width, height), clearing = place.size, place.clearing
    shore = grown(rounded(place.lake, 1), 0.15)
    holes = [prop.obstacle() for prop in place.props]
    holes += [beyond(shore, place.bridge + side * (BRIDGE_HALF_WIDTH - 0.1), side) for side in (1, -1)]
    # An obstacle cannot have a hole, so the woods are two: one south of the clearing and one north.
    east = clearing.index(max(clearing))
    west_end, east_end = (0, clearing[0][1]), (width, clearing[east][1])
    south = [*clearing[: east + 1], east_end, (width, 0), (0, 0), west_end]
    north = [*clearing[east:], clearing[0], west_end, (0, height), (width, height), east_end]
    return {
        "width": place.columns,
        "height": place.rows,
        "walkable": place.paths[0][2],
        "obstacles": [*holes, south[::-1], north[::-1]],
        "triangles": triangulate(clearing, holes),
    }


def write(place, folder, block_pixels):
    picture = Painter(place, block_pixels).paint()
    for index in range(place.columns * place.rows):
        row, column = divmod(index, place.columns)
        picture.cut(column * block_pixels, row * block_pixels, block_pixels).save(folder / f"{index + 1}.png")
    while picture.width > MINI_MAP_WIDTH:
        picture = picture.halved()
    picture.save(folder / "mini.png")
    (folder / "map.json").write_text(json.dumps(describe(place)))
