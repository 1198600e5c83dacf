"""The picture that "hud_parts.spriteatlas" cuts up: a panel, a button, a dot, a ring and a name plate, side by side."""

from art.canvas import Canvas, darker, lighter, rgb

SIDE = 64
GOLD, NIGHT = rgb("e2b95e"), rgb("16262c")


def write(folder):
    canvas = Canvas(6 * SIDE, SIDE, 1, (*NIGHT[:3], 0))
    for inset, color in [(1, NIGHT), (3, GOLD), (6, (*NIGHT[:3], 228))]:
        canvas.box(inset, inset, SIDE - 2 * inset, SIDE - 2 * inset, color, radius=20 - inset)

    canvas.origin = SIDE, 0
    canvas.box(1, 1, 62, 62, NIGHT, radius=19)
    canvas.box(4, 4, 56, 56, darker(GOLD, 0.35), radius=16)
    canvas.box(4, 11, 56, 49, lighter(GOLD, 0.6), radius=16)
    canvas.box(4, 11, 56, 46, GOLD, radius=16)

    canvas.origin = 2.5 * SIDE, SIDE / 2
    for radius, color in [(30, NIGHT), (25, rgb("ffffff")), (17, rgb("d8453e"))]:
        canvas.disc(0, 0, radius, color)

    canvas.origin = 3.5 * SIDE, SIDE / 2
    for radius, color in [(30, rgb("fff6c8")), (23, rgb("fff6c8", 60)), (6, rgb("fff6c8"))]:
        canvas.ellipse(0, 0, radius, 0.6 * radius, color)

    canvas.origin = 4 * SIDE, 0
    canvas.box(2, 19, 2 * SIDE - 4, 26, (*NIGHT[:3], 165), radius=13)
    canvas.picture().save(folder / "hud_sheet.png")
