"""The layout of each map, in map units. Both its picture and its walk data come from here."""

from dataclasses import dataclass

from art.props import Cottage, Garden, Pine, Rock, StandingStone, Tree, Well

BLOCK = 6.6


@dataclass
class Place:
    name: str
    columns: int
    rows: int
    grass: str
    flowers: list
    woods: list  # Kinds and colours of the trees around the clearing.
    clearing: list  # An anticlockwise outline, from its west end. Nothing outside it can be walked on.
    lake: list
    bridge: float  # Where along y it crosses the lake.
    square: tuple  # The middle and the radii of a paved oval.
    paths: list
    props: list

    @property
    def size(self):
        return self.columns * BLOCK, self.rows * BLOCK


MEADOW = Place(
    "meadow",
    columns=7,
    rows=5,
    grass="7fb850",
    flowers=["ffffff", "ffe066", "f7a1c4", "b9a6ff"],
    woods=[(Tree, "4f9e45"), (Tree, "66ad45"), (Pine, "2f8259"), (Pine, "3a8d55")],
    clearing=[(3.5, 16), (5, 9), (10, 5), (22, 4.2), (35, 4.8), (41, 9), (42.7, 16), (41, 24), (34, 27.5), (22, 28), (10, 27), (5, 23)],
    lake=[(31.3, 14.6), (31, 18), (33.8, 22), (31.6, 24.6), (27, 22.8), (25, 19), (26.4, 15.4), (25.4, 11.6), (27.4, 8), (31.8, 9)],
    bridge=15.2,
    square=(19.2, 15.3, 3.3, 2.3),
    paths=[
        [(4, 16), (9, 14.2), (14, 15.8), (19, 15.2), (24, 15.2), (33, 15.2), (37, 16.5), (42, 15)],
        [(19.2, 15), (20.6, 11.5), (19, 8), (22, 4.6)],
        [(14.2, 15.5), (14.5, 16.6), (14.4, 17.9)],
        [(20, 16), (21, 17.2), (21.2, 18.5)],
        [(35, 15.8), (36.8, 18), (36.5, 20.4)],
    ],
    props=[
        Well(19.2, 14.9, color="4f7fb5"),
        Cottage(14.4, 18, 2, "cf5b45"),
        Cottage(21.2, 18.6, 1.9, "4f7fb5"),
        Cottage(36.5, 20.5, 1.9, "d19a3d"),
        Garden(14.6, 10.4, 2.2),
        Tree(23.4, 10, 1, "f2a0bd"),
        Tree(33.3, 16.7, 0.7, "66ad45"),
        Tree(9.2, 18, 1.1, "66ad45"),
        Tree(17.6, 23.2, 0.9, "4f9e45"),
        Tree(9, 8.5, 1, "4f9e45"),
        Tree(37.6, 9.5, 1.1, "f2a0bd"),
        Pine(23.6, 23.8, 0.9, "2f8259"),
        Rock(33.4, 11.6, 0.8),
        Rock(16, 7, 0.7),
    ],
)

HIGHLAND = Place(
    "highland",
    columns=6,
    rows=4,
    grass="b3ad55",
    flowers=["e8703a", "fff1c9", "a97fd6"],
    woods=[(Tree, "e08a32"), (Tree, "cf5533"), (Tree, "e6b93f"), (Pine, "3f7a5a")],
    clearing=[(3.5, 13), (5, 7.5), (11, 4.6), (20, 4), (30, 4.6), (35, 8), (36, 13), (34, 19), (28, 21.4), (19, 21), (10, 21.4), (5, 18)],
    lake=[(13.2, 12.4), (14.6, 16), (12.4, 19.4), (8, 17.6), (9.6, 13), (8, 9), (11, 6.4), (14.8, 8.4)],
    bridge=12.4,
    square=(23.5, 13, 3.4, 2.3),
    paths=[[(4, 13.4), (7, 12.4), (15, 12.4), (18, 11.6), (23, 13), (29, 12), (35.5, 13.5)]],
    props=[
        *(StandingStone(x, y, 0.6) for x, y in [(19.4, 14.4), (22, 16), (25, 16), (27.6, 14.4), (21.4, 8.6), (25.6, 8.6)]),
        Tree(16.9, 16.4, 1, "cf5533"),
        Tree(30.8, 15, 1.05, "e6b93f"),
        Pine(30, 6.8, 1, "3f7a5a"),
        Rock(17.6, 7.2, 0.9),
    ],
)

PLACES = [MEADOW, HIGHLAND]
