"""Draws the sample's maps, roles and screen parts, in the forms that hollin-pack takes."""

from concurrent.futures import ProcessPoolExecutor

from art import figures, landscape, panels
from art.places import PLACES

FULL_DETAIL = 360


def draw_all(source, block_pixels=FULL_DETAIL):
    """Adds the art to a game's source folder. A side of a map block gets `block_pixels`."""
    with ProcessPoolExecutor() as pool:
        jobs = [pool.submit(landscape.write, place, source / "maps" / place.name, block_pixels) for place in PLACES]
        jobs += [pool.submit(figures.write, name, source / "bundles/roles.bundle") for name in figures.COSTUMES]
        jobs += [pool.submit(panels.write, source / "bundles/hud.bundle")]
        for job in jobs:
            job.result()
