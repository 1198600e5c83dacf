"""Writes art patches, icons and GIFs with code of its own."""

import hashlib
import io
import os
import struct
import subprocess
import zipfile
import zlib

from e2e.formats import as_bytes, lzma_container, masked, text_pairs, utf

ATLAS_KEY = os.environ.get("HOLLIN_ATLAS_KEY", "HollinAtlasMask1")
RED, GREEN, BLUE, YELLOW = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (255, 255, 0, 255)


def md5(data):
    return hashlib.md5(as_bytes(data)).hexdigest()


def count(number):
    return struct.pack(">i", number)


def blob(data):
    return count(len(as_bytes(data))) + as_bytes(data)


def page_file(header, pixels):
    return blob(header) + blob(pixels)


def page(path, number, colors, more="0"):
    """A row of 16x16 sprites, each of one colour, by their names. `more` is the header from its release field on."""
    lines = [f"{16 * len(colors)}|16|3|5|{path}|{number}|{more}"]
    lines += [f"{name}|{16 * index}|0|16|16|" for index, name in enumerate(colors)]
    row = b"".join(bytes([a, r, g, b]) * 16 for r, g, b, a in colors.values())
    return page_file("\n".join(lines) + "\n", b"pad" + row * 16)


def interface_texts(texts):
    return count(len(texts)) + b"".join(blob(name) + blob(text) for name, text in texts.items())


def encrypted_head(index, password):
    command = ["openssl", "enc", "-aes-256-ecb", "-K", md5(password).encode().hex()]
    return b"\1" + blob(subprocess.run(command, input=index, capture_output=True, check=True).stdout)


class Package:
    """A packed file: `data`, and in `ranges` the Range header that fetches each of its files."""

    def __init__(self, files, sprites=None, password=None):
        sprites = sprites or {}
        if password:
            files = {name: masked(data[:1024], ATLAS_KEY) + data[1024:] for name, data in files.items()}
        self.files = {name: lzma_container(data) if data else data for name, data in files.items()}
        index, body, starts = count(len(files)), b"", {}
        for name, data in self.files.items():
            index += utf(name) + utf(md5(data)) + count(len(body)) + count(len(data))
            starts[name] = len(body)
            body += data
        index += text_pairs(sprites)
        head = encrypted_head(lzma_container(index), password) if password else blob(b"\0\0" + index)
        self.data, self.size = head + body, len(body)
        self.ranges = {
            name: f"bytes={len(head) + start}-{len(head) + start + len(self.files[name]) - 1}"
            for name, start in starts.items()
        }


def zipped(files):
    output = io.BytesIO()
    with zipfile.ZipFile(output, "w") as archive:
        for name, content in files.items():
            archive.writestr(name, content)
    return output.getvalue()


def png_of(rows):
    def chunk(kind, content):
        return count(len(content)) + kind + content + struct.pack(">I", zlib.crc32(kind + content))

    data = b"".join(b"\0" + b"".join(map(bytes, row)) for row in rows)
    head = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(data)) + chunk(b"IEND", b"")


def png(color, side=16):
    return png_of([[color] * side] * side)


def icon_list(icons):
    def hash_of(name):
        return sum(ord(letter) * 31**power for power, letter in enumerate(reversed(name))) % 2**32

    hashes = b"".join(struct.pack(">I", hash_of(name)) for name in icons)
    return lzma_container(count(len(icons)) + hashes + text_pairs({name: md5(data) for name, data in icons.items()}))


def gif(width, frames):
    """One row high. A frame is (left, letters of "rgb" or "." for transparent, hundredths of a second, disposal)."""
    palette = b"".join(bytes(color[:3]) for color in [RED, GREEN, BLUE, YELLOW])
    file = b"GIF89a" + struct.pack("<HHBBB", width, 1, 0x81, 0, 0) + palette
    for left, letters, delay, disposal in frames:
        file += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, disposal << 2 | 1, delay, 3, 0)
        # With 7-bit symbols every code is one byte, between a clear code and an end code.
        codes = bytes([128, *map("rgb.".index, letters), 129])
        file += struct.pack("<BHHHHBBB", 0x2C, left, 0, len(letters), 1, 0, 7, len(codes)) + codes + b"\0"
    return file + b";"
