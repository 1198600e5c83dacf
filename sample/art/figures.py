"""The roles. A figure is a few rounded limbs in space, so one description gives all eight directions."""

import json
import math
from dataclasses import dataclass

from art.canvas import Canvas, darker, lighter, rgb

FRAME_WIDTH, FRAME_HEIGHT, FOOT_HEIGHT = 80, 120, 14  # In pixels, as are the limbs.
DIRECTIONS = 8
CLIPS = {"idle": (4, 4), "run": (8, 14)}  # Frames, and frames per second.
SCALE = 0.65  # With the animator's 0.028 units per pixel, about as fine as the map.
TILT = 0.42  # How far a step away from the viewer moves up the picture.
INK, SKIN, LEATHER, GOLD = rgb("2a2030"), rgb("ffd9b3"), rgb("6b4430"), rgb("f2c94c")


@dataclass
class Limb:
    """From one point to another, each (to the right, forward, up), with a radius at either end."""

    start: tuple
    end: tuple
    radius: float
    end_radius: float
    color: tuple
    flatness: float = 1  # Below 1, a level disc.


def ball(centre, radius, color, flatness=1):
    return Limb(centre, centre, radius, radius, color, flatness)


def traveller_gear(up, swing):
    cloak, steel = rgb("d8453e"), rgb("dfe8f0")
    hand = (15, 3 - 9 * swing, 25 + up)
    return [
        Limb((0, -6, 40 + up), (0, -11 - 3 * abs(swing), 22 + up), 9, 12, cloak),
        ball((0, 1, 42 + up), 12, cloak, 0.5),
        Limb(hand, (17, hand[1] + 17, hand[2] + 17), 2.6, 1.4, steel),
        ball((15.5, hand[1] + 3, hand[2] + 3), 3.6, GOLD),
        Limb((0, 0, 72 + up), (3, 7, 81 + up), 5, 1.5, rgb("8a4b2a")),
    ]


def mage_gear(up, swing):
    felt, forward = rgb("6a55c2"), 5 - 5 * swing
    return [
        ball((0, -1, 72 + up), 23, felt, 0.45),
        ball((0, -1, 75 + up), 12.5, GOLD, 0.55),
        Limb((0, -1, 80 + up), (0, -7, 97 + up), 10, 2, felt),
        Limb((18, forward, 6 + up), (20, forward + 3, 54 + up), 1.6, 1.8, LEATHER),
        ball((20, forward + 3, 58 + up), 5, rgb("7fe9f0")),
    ]


def farmer_gear(up, _):
    straw = rgb("efcb6e")
    return [
        ball((0, -1, 72 + up), 25, straw, 0.45),
        ball((0, -1, 75 + up), 12.5, rgb("c8553d"), 0.6),
        ball((0, -1, 79 + up), 11.5, straw, 0.7),
        Limb((0, -13, 37 + up), (0, -12, 27 + up), 9, 7, rgb("b98a4e")),
    ]


COSTUMES = {  # Tunic, hair, and what else is worn.
    "traveller": (rgb("3f7fd0"), rgb("8a4b2a"), traveller_gear),
    "mage": (rgb("8069dc"), rgb("e0893f"), mage_gear),
    "farmer": (rgb("e58a3c"), rgb("3b2f36"), farmer_gear),
}


def pose(costume, clip, phase):
    tunic, hair, gear = COSTUMES[costume]
    swing = math.sin(phase) if clip == "run" else 0
    up = 3 * abs(swing) if clip == "run" else 0.8 * math.sin(phase)
    limbs = [
        Limb((0, 0, 36 + up), (0, 0, 25 + up), 9, 11, tunic),
        ball((0, 10, 28 + up), 2.4, GOLD),
        ball((0, 2, 57 + up), 15, SKIN),
        ball((0, -3.5, 60 + up), 16, hair),
        *(ball((x, -1, 62 + up), 6.5, hair) for x in (-11, 11)),
        ball((0, 2, 68 + up), 11.5, hair, 0.75),
        *(ball((x, 11 - abs(x) / 2.5, 68.5 + up - abs(x) / 3), 6, hair) for x in (-11, -4, 4, 11)),
    ]
    for side in (-1, 1):
        stride, lift = 10 * side * swing, 5 * max(0, side * math.cos(phase)) * (clip == "run")
        hand = (15 * side, 3 - 0.9 * stride, 25 + up)
        limbs += [
            Limb((5 * side, 0, 17 + up), (5.5 * side, stride, 6 + lift), 4, 3.5, darker(tunic, 0.55)),
            Limb((5.5 * side, stride - 1, 4 + lift), (5.5 * side, stride + 3, 3.5 + lift), 4.2, 4, LEATHER),
            Limb((10.5 * side, 0, 38 + up), hand, 4, 3.4, tunic),
            ball((hand[0], hand[1] + 1, hand[2] - 1), 3.8, SKIN),
            Limb((5.6 * side, 14.5, 59 + up), (5.6 * side, 14.5, 56 + up), 1.9, 1.9, INK),
        ]
    return limbs + gear(up, swing)


def paint_figure(canvas, limbs, yaw):
    """Yaw 0 faces up the map, and a quarter turn faces right."""

    def seen(point):
        right, forward, up = point
        away = forward * math.cos(yaw) - right * math.sin(yaw)
        return right * math.cos(yaw) + forward * math.sin(yaw), up + TILT * away, away - TILT * up

    def paint(limb, margin, color, shift=0):
        start, end = ((x - 0.5 * shift, y + shift * limb.flatness) for x, y, _ in map(seen, (limb.start, limb.end)))
        if start == end:
            canvas.ellipse(*start, limb.radius + margin, limb.radius * limb.flatness + margin, color)
        else:
            canvas.stroke(start, end, limb.radius + margin, color, end_radius=limb.end_radius + margin)

    canvas.ellipse(1, 0, 19, 8, (*INK[:3], 70))
    for limb in limbs:
        paint(limb, 1.5, INK)
    for limb in sorted(limbs, key=lambda limb: -seen(limb.start)[2] - seen(limb.end)[2]):
        rim = 0.16 * min(limb.radius, limb.end_radius)
        paint(limb, 0, darker(limb.color, 0.2))
        paint(limb, -rim, lighter(limb.color, 0.04), 0.8 * rim)


def template(costume):
    clips = [{"o_animName": clip, "o_nextAnimName": clip, "o_speed": speed} for clip, (_, speed) in CLIPS.items()]
    middle = (FRAME_HEIGHT / 2 - FOOT_HEIGHT) * SCALE * 0.028
    animator = {
        "type": "C_Animator2D",
        "o_2dAngles": {"ref": "Heading"},
        "o_spriteDatas": [f"{costume}_frames"],
        "o_texture2Ds": [f"{costume}_sheet"],
        "o_animator": {"o_clip2Ds": clips, "anim2d_originScale": [SCALE] * 3, "anim2d_originPosi": [0, middle, 0]},
    }
    quad = [{"type": "MeshFilter", "mesh": "Quad"}, {"type": "MeshRenderer"}]
    return {
        "name": costume,
        # The camera looks straight down, so a role lies flat.
        "components": [{"type": "Transform", "localRotation": [90, 0, 0]}, animator, {"type": "MapNavAgent"}],
        "children": [{"name": "Heading"}, {"name": "anim2d", "components": quad}],
    }


def write(costume, folder):
    frames = [(clip, index, math.tau * index / count) for clip, (count, _) in CLIPS.items() for index in range(count)]
    # Clear pixels have the outline's colour, so that filtering leaves no fringe.
    canvas = Canvas(FRAME_WIDTH * len(frames), FRAME_HEIGHT * DIRECTIONS, 1, (*INK[:3], 0))
    lines = []
    for direction in range(DIRECTIONS):
        for column, (clip, index, phase) in enumerate(frames):
            x, y = column * FRAME_WIDTH, direction * FRAME_HEIGHT
            canvas.origin = x + FRAME_WIDTH / 2, y + FOOT_HEIGHT
            paint_figure(canvas, pose(costume, clip, phase), math.tau * direction / DIRECTIONS)
            lines.append(f"{clip}_{direction}/{clip}{direction}{index};{x};{y};{FRAME_WIDTH};{FRAME_HEIGHT}\n")
    canvas.picture().save(folder / f"{costume}_sheet.png")
    (folder / f"{costume}_frames.txt").write_text("".join(lines))
    (folder / f"{costume}.prefab").write_text(json.dumps(template(costume)))
