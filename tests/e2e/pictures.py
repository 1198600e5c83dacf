"""Reads the PNG files that the client writes."""

import struct
import zlib
from pathlib import Path

CHANNELS = 4


def _paeth(left, up, corner):
    guess = left + up - corner
    return min((left, up, corner), key=lambda value: abs(guess - value))


PREDICTORS = [
    lambda left, up, corner: 0,
    lambda left, up, corner: left,
    lambda left, up, corner: up,
    lambda left, up, corner: (left + up) // 2,
    _paeth,
]


def _chunks(file):
    position = 8
    while position < len(file):
        length, kind = struct.unpack_from(">I4s", file, position)
        yield kind, file[position + 8 : position + 8 + length]
        position += length + 12


def solid_png(color, side=4):
    """A square of one (r, g, b, a)."""
    pixels = (b"\0" + bytes(color) * side) * side
    chunks = [b"IHDR" + struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0), b"IDAT" + zlib.compress(pixels), b"IEND"]
    framed = (struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk)) for chunk in chunks)
    return b"\x89PNG\r\n\x1a\n" + b"".join(framed)


def read_png(path):
    """The rows of an 8-bit RGBA picture from the top, each a list of (r, g, b, a)."""
    chunks = list(_chunks(Path(path).read_bytes()))
    width, height, bits, color_type = struct.unpack_from(">IIBB", chunks[0][1])
    assert (bits, color_type) == (8, 6), "not an 8-bit RGBA picture"
    data = zlib.decompress(b"".join(content for kind, content in chunks if kind == b"IDAT"))
    stride = width * CHANNELS + 1
    # Each row is led by one pixel of zeros, which is what the filters assume to its left.
    above = bytearray(CHANNELS + width * CHANNELS)
    rows = []
    for start in range(0, height * stride, stride):
        predict = PREDICTORS[data[start]]
        row = bytearray(CHANNELS) + data[start + 1 : start + stride]
        for i in range(CHANNELS, len(row)):
            row[i] = (row[i] + predict(row[i - CHANNELS], above[i], above[i - CHANNELS])) % 256
        rows.append([tuple(row[i : i + CHANNELS]) for i in range(CHANNELS, len(row), CHANNELS)])
        above = row
    return rows
