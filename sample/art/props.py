"""What stands on a map. A prop paints itself around its foot, and knows the outline that roles walk around.

Props are part of the ground's picture, so that outline covers what is painted: no role ever stands behind one.
"""

import math
from dataclasses import dataclass

from art.canvas import darker, lighter, mix, rgb
from art.outlines import oval, rectangle

SHADE = rgb("12303c")
WOOD = rgb("8a5a36")
STONE = rgb("9aa0a6")
PLASTER = rgb("f3e4c2")


@dataclass
class Prop:
    x: float
    y: float
    size: float = 1
    color: str = ""

    def obstacle(self):
        return oval(self.x, self.y + 0.3 * self.size, 0.95 * self.size, 0.7 * self.size)

    def paint_shadow(self, canvas):
        for reach in (1.15, 0.95):
            canvas.ellipse(0.25 * self.size, 0, reach * self.size, 0.45 * reach * self.size, SHADE, 0.14)


class Tree(Prop):
    CLUMPS = [(0, 2.35, 0.72), (-0.62, 1.95, 0.62), (0.62, 1.9, 0.62), (-0.72, 1.35, 0.52), (0.74, 1.3, 0.5), (0, 1.5, 0.7)]

    def obstacle(self):
        return oval(self.x, self.y + 1.35 * self.size, 1.35 * self.size, 1.7 * self.size)

    def paint(self, canvas, dice):
        s, leaf = self.size, rgb(self.color)
        for root in (-0.26, 0.28, 0):
            canvas.stroke((root * s, -0.02), (0, 0.6 * s), 0.07 * s, darker(WOOD, 0.3), end_radius=0.17 * s)
        canvas.stroke((-0.06 * s, 0.02), (-0.05 * s, s), 0.09 * s, WOOD)
        clumps = [(x * s + dice.uniform(-0.1, 0.1), y * s + dice.uniform(-0.1, 0.1), r * s) for x, y, r in self.CLUMPS]
        for x, y, r in clumps:
            canvas.polygon(_scalloped(x, y - 0.03, r + 0.05, 0), darker(leaf, 0.55))
        for x, y, r in clumps:
            tone = darker(leaf, max(0, 0.14 + 0.1 * x - 0.07 * y))
            canvas.polygon(_scalloped(x, y, r, 0), darker(tone, 0.27))
            canvas.polygon(_scalloped(x - 0.08 * r, y + 0.17 * r, 0.82 * r, dice.random()), tone)
            canvas.polygon(_scalloped(x - 0.24 * r, y + 0.42 * r, 0.46 * r, dice.random()), lighter(tone, 0.17))
            for _ in range(4):
                canvas.ellipse(x + dice.uniform(-0.6, 0.4) * r, y + dice.uniform(0, 0.7) * r, 0.065, 0.04, lighter(tone, 0.36))


def _scalloped(x, y, radius, turn):
    angles = [math.tau * step / 54 for step in range(54)]
    reaches = [(angle + turn, radius * (0.9 + 0.13 * abs(math.sin(4.5 * angle)))) for angle in angles]
    return [(x + reach * math.cos(angle), y + 0.9 * reach * math.sin(angle)) for angle, reach in reaches]


class Pine(Tree):
    def paint(self, canvas, dice):
        s, needle = self.size, rgb(self.color)
        canvas.box(-0.13 * s, -0.05, 0.26 * s, 0.8 * s, darker(WOOD, 0.3), radius=0.06)
        for tier in range(4):
            half, foot = (1.1 - 0.22 * tier) * s, (0.55 + 0.56 * tier) * s
            hem = [(half * step / 4, foot - 0.2 * (1 - (step / 4) ** 2) + 0.13 * (step % 2)) for step in range(-4, 5)]
            tip, tone = (0, foot + (1.25 - 0.1 * tier) * s), lighter(needle, 0.04 * tier)
            canvas.polygon([(1.06 * x, y - 0.09) for x, y in hem] + [(0, tip[1] + 0.06)], darker(needle, 0.55))
            canvas.polygon(hem + [tip], darker(tone, 0.22))
            canvas.polygon(hem[:6] + [tip], tone)
            canvas.polygon(hem[:3] + [tip], lighter(tone, 0.13))


class Rock(Prop):
    height = 1

    def obstacle(self):
        return oval(self.x, self.y + 0.4 * self.height * self.size, 1.05 * self.size, (0.3 + 0.5 * self.height) * self.size)

    def paint(self, canvas, dice):
        shape = [(-0.85, 0.02), (-0.3, -0.16), (0.45, -0.14), (0.88, 0.08), (0.7, 0.62), (0.2, 0.98), (-0.42, 0.9), (-0.76, 0.5)]
        shape += [(-0.25, 0.52), (0.35, 0.48)]
        corners = [((x + dice.uniform(-0.07, 0.07)) * self.size, max(y, y * self.height) * self.size) for x, y in shape]
        canvas.polygon([(1.06 * x, 1.06 * y - 0.02) for x, y in corners[:8]], darker(STONE, 0.6))
        faces = {(0, 1, 8, 7): STONE, (1, 2, 9, 8): darker(STONE, 0.17), (2, 3, 4, 9): darker(STONE, 0.36)}
        for face, color in (faces | {(7, 8, 9, 4, 5, 6): lighter(STONE, 0.35)}).items():
            canvas.polygon([corners[index] for index in face], color)
        for _ in range(5):
            canvas.ellipse(dice.uniform(-0.75, 0) * self.size, dice.uniform(-0.1, 0.05), 0.16 * self.size, 0.08, rgb("5f9440"))


class StandingStone(Rock):
    height = 3


class Well(Prop):
    def obstacle(self):
        return oval(self.x, self.y + 0.65, 1, 1.15)

    def paint(self, canvas, dice):
        canvas.stroke((0, 0.2), (0, 0.3), 0.5, darker(STONE, 0.55))
        for level in range(3):
            canvas.ellipse(0, 0.05 + 0.16 * level, 0.74, 0.42, darker(STONE, 0.55))
            for step in range(6):
                angle = math.pi * (step + 0.3 + 0.4 * (level % 2)) / 6
                x, y = 0.62 * math.cos(angle), 0.08 + 0.16 * level - 0.33 * math.sin(angle)
                canvas.ellipse(x, y, 0.08 + 0.08 * math.sin(angle), 0.08, darker(STONE, dice.uniform(0, 0.15) + 0.2 * max(x, 0)))
        canvas.ellipse(0, 0.5, 0.72, 0.38, lighter(STONE, 0.35))
        canvas.ellipse(0, 0.51, 0.52, 0.25, darker(STONE, 0.7))
        canvas.ellipse(0, 0.43, 0.42, 0.16, rgb("3c8fb5"))
        for x in (-0.62, 0.62):
            canvas.stroke((x, 0.5), (x, 1.3), 0.06, darker(WOOD, 0.2))
        canvas.stroke((0, 0.85), (0, 1.3), 0.015, PLASTER)
        canvas.box(-0.11, 0.68, 0.22, 0.2, WOOD, radius=0.04)
        _paint_roof(canvas, dice, 0.85, 1.2, 3, rgb(self.color))


def _paint_roof(canvas, dice, half, eaves, rows, color):
    pitch, taper = 0.21, 0.045
    ridge, top = half - taper * rows, eaves + pitch * rows + 0.08
    canvas.polygon([(-half - 0.05, eaves - 0.06), (half + 0.05, eaves - 0.06), (ridge + 0.05, top), (-ridge - 0.05, top)], darker(color, 0.55))
    for row in range(rows):
        reach, count = half - taper * row, round(half * 6) + row % 2
        for tile in range(count):
            left, bottom, width = reach * (2 * tile / count - 1), eaves + pitch * row, 2 * reach / count
            tone = lighter(darker(color, dice.uniform(0, 0.14)), 0.16 * row / rows)
            canvas.box(left, bottom - 0.04, width, 0.28, darker(color, 0.42), radius=0.09)
            canvas.box(left + 0.012, bottom, width - 0.024, 0.25, tone, radius=0.09)
    canvas.stroke((-ridge, top), (ridge, top), 0.07, lighter(color, 0.3))


class Cottage(Prop):
    """Its size is half its width."""

    def obstacle(self):
        return rectangle(self.x - self.size - 0.35, self.y - 0.25, 2 * self.size + 0.7, 3.8)

    def paint_shadow(self, canvas):
        for reach in (0.95, 0.75):
            canvas.box(-self.size - 0.1, -0.3 * reach, 2 * self.size + reach, 2.9, SHADE, 0.15, radius=0.3)

    def paint(self, canvas, dice):
        half, beam = self.size, darker(WOOD, 0.25)
        canvas.box(-half, 0, 2 * half, 1.8, PLASTER)
        for x in (-half, -0.58, 0.58, half):
            canvas.box(x - 0.07, 0, 0.14, 1.8, beam)
        canvas.box(-half - 0.08, -0.04, 2 * half + 0.16, 0.38, darker(STONE, 0.45), radius=0.05)
        for stone in range(12):
            canvas.box(half * (stone / 6 - 1), 0, half / 6 - 0.03, 0.3, darker(STONE, dice.uniform(0, 0.2)), radius=0.07)
        for side in (-1, 1):
            self._paint_window(canvas, dice, side * (half + 0.58) / 2)
        canvas.box(-0.42, -0.02, 0.84, 1.36, darker(WOOD, 0.55), radius=0.2)
        for plank in range(4):
            canvas.box(-0.35 + 0.18 * plank, 0, 0.16, 1.2 + 0.06 * (plank in (1, 2)), lighter(WOOD, 0.05 * (plank % 2)), radius=0.05)
        canvas.disc(0.22, 0.6, 0.045, rgb("f2c94c"))
        canvas.box(-0.55, -0.2, 1.1, 0.22, lighter(STONE, 0.25), radius=0.07)
        canvas.box(-half, 1.38, 2 * half, 0.4, SHADE, 0.28)
        _paint_roof(canvas, dice, half + 0.3, 1.65, 8, rgb(self.color))
        canvas.box(0.5 * half, 2.75, 0.46, 0.9, darker(STONE, 0.3), radius=0.04)
        canvas.box(0.5 * half, 2.75, 0.28, 0.9, STONE, radius=0.04)
        canvas.box(0.5 * half - 0.06, 3.55, 0.58, 0.18, lighter(STONE, 0.3), radius=0.05)
        for puff in range(4):
            canvas.disc(0.5 * half + 0.25 + 0.05 * puff**2, 3.9 + 0.24 * puff, 0.13 + 0.05 * puff, rgb("ffffff"), 0.5 - 0.1 * puff)

    def _paint_window(self, canvas, dice, x):
        canvas.box(x - 0.46, 0.68, 0.92, 0.62, darker(rgb(self.color), 0.15), radius=0.04)
        canvas.box(x - 0.28, 0.66, 0.56, 0.66, darker(WOOD, 0.45))
        for left, bottom in rectangle(x - 0.23, 0.71, 0.25, 0.3):
            canvas.box(left, bottom, 0.21, 0.26, rgb("ffdf8a"))
        canvas.box(x - 0.38, 0.48, 0.76, 0.18, WOOD, radius=0.04)
        for color in ["4f8f3e"] * 8 + ["f26d7d", "ffffff"] * 3:
            canvas.disc(x + dice.uniform(-0.34, 0.34), dice.uniform(0.64, 0.74), 0.055, rgb(color))


class Garden(Prop):
    """Fenced beds. Its size is half its width."""

    DEPTH = 2.3

    def obstacle(self):
        return rectangle(self.x - self.size - 0.25, self.y - 0.2, 2 * self.size + 0.5, self.DEPTH + 0.75)

    def paint_shadow(self, canvas):
        canvas.box(-self.size - 0.1, -0.15, 2 * self.size + 0.35, self.DEPTH + 0.2, SHADE, 0.2, radius=0.2)

    def paint(self, canvas, dice):
        half, soil, leaf = self.size, rgb("7a5236"), rgb("6fb84a")
        canvas.box(-half, 0, 2 * half, self.DEPTH, darker(soil, 0.2), radius=0.15)
        self._paint_fence(canvas, self.DEPTH)
        for bed, crop in enumerate([lighter(leaf, 0.35), rgb("f08a2c"), lighter(leaf, 0.35)]):
            y = self.DEPTH - 0.45 - 0.58 * bed
            canvas.stroke((0.4 - half, y), (half - 0.4, y), 0.21, soil)
            for plant in range(7):
                x = (half - 0.5) * (plant / 3 - 1)
                canvas.polygon(_scalloped(x, y + 0.04, 0.24, dice.random()), darker(leaf, 0.25))
                canvas.ellipse(x, y + 0.07, 0.17, 0.14, darker(crop, 0.15))
                canvas.ellipse(x - 0.03, y + 0.11, 0.11, 0.09, crop)
        for x in (-half, half):
            canvas.stroke((x, 0.35), (x, self.DEPTH + 0.35), 0.05, lighter(WOOD, 0.2))
        self._paint_fence(canvas, 0)

    def _paint_fence(self, canvas, y):
        for height in (0.18, 0.38):
            canvas.stroke((-self.size, y + height), (self.size, y + height), 0.04, lighter(WOOD, 0.3))
        for post in range(7):
            x = self.size * (post / 3 - 1)
            canvas.stroke((x, y), (x, y + 0.5), 0.075, darker(WOOD, 0.2))
            canvas.stroke((x - 0.02, y + 0.04), (x - 0.02, y + 0.51), 0.045, mix(WOOD, PLASTER, 0.45))
