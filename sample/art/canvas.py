"""A small painter of flat shapes. It fills whole rows at once, which is what makes plain Python quick enough."""

import array
import functools
import math
import struct
import zlib

CHANNELS = 4


def rgb(text, alpha=255):
    return (*bytes.fromhex(text), alpha)


def mix(a, b, share):
    return tuple(round(x + (y - x) * share) for x, y in zip(a, b))


def darker(color, share):
    """Shadows are cool and lights are warm, which keeps flat colours from looking muddy."""
    return mix(color, rgb("14243a"), share)


def lighter(color, share):
    return mix(color, rgb("fff6c8"), share)


@functools.cache
def _blend_table(value, opacity):
    return bytes(round(old + (value - old) * opacity) for old in range(256))


def _average(a, b):
    """Of each pair of bytes, computed on two long numbers."""
    x, y, high_bits = (int.from_bytes(row, "big") for row in (a, b, b"\xfe" * len(a)))
    return ((x & y) + (((x ^ y) & high_bits) >> 1)).to_bytes(len(a), "big")


class Picture:
    """Rows of RGBA bytes, from the top."""

    def __init__(self, rows):
        self.rows = rows
        self.width, self.height = len(rows[0]) // CHANNELS, len(rows)

    def halved(self):
        rows = (array.array("I", _average(upper, lower)) for upper, lower in zip(self.rows[::2], self.rows[1::2]))
        return Picture([_average(row[:-1:2].tobytes(), row[1::2].tobytes()) for row in rows])

    def cut(self, left, top, side):
        return Picture([row[left * CHANNELS : (left + side) * CHANNELS] for row in self.rows[top : top + side]])

    def save(self, path):
        def chunk(kind, content):
            return struct.pack(">I", len(content)) + kind + content + struct.pack(">I", zlib.crc32(kind + content))

        header = chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
        pixels = chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in self.rows), 3))
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(b"\x89PNG\r\n\x1a\n" + header + pixels + chunk(b"IEND", b""))


class Canvas:
    """Takes coordinates in units, with y up. It paints at twice the size, and halving that smooths the edges.

    An opaque shape replaces what is there, alpha included; one with an `opacity` tints it and leaves the alpha alone.
    """

    def __init__(self, width, height, pixels_per_unit, background):
        self._scale = 2 * pixels_per_unit
        self._width = 2 * round(width * pixels_per_unit)
        self._rows = [bytearray(bytes(background) * self._width) for _ in range(2 * round(height * pixels_per_unit))]
        self.origin = (0, 0)

    def picture(self):
        return Picture(self._rows[::-1]).halved()

    def ellipse(self, x, y, rx, ry, color, opacity=1):
        (x, y), rx, ry = self._pixel_of(x, y), rx * self._scale, ry * self._scale
        halves = ((row, rx * math.sqrt(abs(1 - ((row - y) / ry) ** 2))) for row in self._rows_between(y - ry, y + ry))
        self._fill(((row, x - half, x + half) for row, half in halves), color, opacity)

    def disc(self, x, y, radius, color, opacity=1):
        self.ellipse(x, y, radius, radius, color, opacity)

    def polygon(self, points, color, opacity=1):
        points = [self._pixel_of(*point) for point in points]
        crossings = {}
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            for row in self._rows_between(min(ay, by), max(ay, by)):
                crossings.setdefault(row, []).append(ax + (bx - ax) * (row - ay) / (by - ay))
        ordered = ((row, sorted(xs)) for row, xs in crossings.items())
        self._fill(((row, *span) for row, xs in ordered for span in zip(xs[::2], xs[1::2])), color, opacity)

    def box(self, left, bottom, width, height, color, opacity=1, radius=0):
        xs, ys = (left + width - radius, left + radius), (bottom + height - radius, bottom + radius)
        centres = [(xs[0], ys[0]), (xs[1], ys[0]), (xs[1], ys[1]), (xs[0], ys[1])]
        steps = range(7 if radius else 1)
        turns = [(x, y, (corner + step / 6) * math.pi / 2) for corner, (x, y) in enumerate(centres) for step in steps]
        self.polygon([(x + radius * math.cos(a), y + radius * math.sin(a)) for x, y, a in turns], color, opacity)

    def stroke(self, start, end, radius, color, opacity=1, end_radius=None):
        """A line with round ends, which tapers when they differ."""
        heading = math.atan2(end[1] - start[1], end[0] - start[0])
        ends = [(start, radius, heading + math.pi / 2), (end, end_radius or radius, heading - math.pi / 2)]
        turns = [(x, y, r, first + step * math.pi / 8) for (x, y), r, first in ends for step in range(9)]
        self.polygon([(x + r * math.cos(a), y + r * math.sin(a)) for x, y, r, a in turns], color, opacity)

    def _pixel_of(self, x, y):
        return (x + self.origin[0]) * self._scale, (y + self.origin[1]) * self._scale

    def _rows_between(self, low, high):
        return range(max(math.ceil(low), 0), min(math.ceil(high), len(self._rows)))

    def _fill(self, spans, color, opacity):
        pixel = bytes(color)
        tables = [_blend_table(value, opacity) for value in color[:3]] if opacity < 1 else []
        for number, left, right in spans:
            first, last = max(round(left), 0), min(round(right), self._width)
            if first >= last:
                continue
            row = self._rows[number]
            if not tables:
                row[first * CHANNELS : last * CHANNELS] = pixel * (last - first)
            for channel, table in enumerate(tables):
                span = slice(first * CHANNELS + channel, last * CHANNELS, CHANNELS)
                row[span] = row[span].translate(table)
