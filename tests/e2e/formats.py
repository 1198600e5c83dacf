"""Writes the client's file formats with code of its own, so that a fault in the client's codecs cannot cancel out."""

import hashlib
import itertools
import lzma
import os
import struct
import subprocess

CONFIG_KEY = os.environ.get("HOLLIN_CONFIG_KEY", "Jc5?Mv1*yX7&eB0;")
DIGEST_KEY = os.environ.get("HOLLIN_CHUNK_DIGEST_KEY", "hollin-digest")
BODY_KEY = os.environ.get("HOLLIN_CHUNK_BODY_KEY", "hollin-body")


def as_bytes(content):
    return content.encode() if isinstance(content, str) else content


def masked(data, key):
    return bytes(byte ^ mask for byte, mask in zip(data, itertools.cycle(key.encode())))


def script_chunk(source, digest_key=DIGEST_KEY):
    source = as_bytes(source)
    body = masked(source[:128], BODY_KEY) + source[128:]
    return masked(hashlib.md5(body).digest(), digest_key) + body


def encrypted_config(text):
    command = ["openssl", "enc", "-aes-128-ecb", "-K", CONFIG_KEY.encode().hex()]
    return b"QVPKG\0" + subprocess.run(command, input=as_bytes(text), capture_output=True, check=True).stdout


def lzma_container(content):
    content = as_bytes(content)
    return b"ZEKLZ" + struct.pack(">i", len(content)) + lzma.compress(content, lzma.FORMAT_ALONE, preset=0)


def unwrapped(content):
    """A file as the client stores what it downloads: a "ZEKLZ" container unpacked, anything else as it came."""
    if content.startswith(b"ZEKLZ"):
        return lzma.decompress(content[9:], lzma.FORMAT_ALONE)
    return content


def utf(text):
    """A text behind its 16-bit byte count."""
    data = as_bytes(text)
    return struct.pack(">H", len(data)) + data


def text_pairs(pairs):
    """The content of "user.data"."""
    return struct.pack(">i", len(pairs)) + b"".join(utf(key) + utf(value) for key, value in pairs.items())


def package_file(items, name="luascripts", version=1):
    entries = b"".join(utf(item) + struct.pack(">i", len(data)) + data for item, data in items.items())
    return utf(name) + struct.pack(">ih", version, len(items)) + entries


def local_version_list(files):
    """The "versions2.xml" that vouches for these contents, by their names."""
    return b"BIND" + text_pairs({name: hashlib.md5(data).hexdigest() for name, data in files.items()})


def read_local_version_list(data):
    """The digests of a "versions2.xml" by their names, in the order of the list. It may be in a container."""
    return read_text_pairs(unwrapped(data)[4:])


def read_text_pairs(data):
    """The pairs of a `text_pairs` content, in their order; a later name replaces an earlier."""
    (count,) = struct.unpack_from(">i", data)
    position, texts = 4, []
    for _ in range(2 * count):
        (length,) = struct.unpack_from(">H", data, position)
        texts.append(data[position + 2 : position + 2 + length].decode())
        position += 2 + length
    if position != len(data):
        raise ValueError(f"{len(data) - position} bytes after the last entry")
    return dict(zip(texts[::2], texts[1::2]))
