"""The server's side of the game protocol. It shares no code with the client, so their faults cannot cancel out."""

import io
import itertools
import struct
import zipfile

SESSION_KEY, BATCH = 30003, 11000
SESSION_MASK = b"Hollin01"
_HEADER = struct.Struct(">2siH")


def mask(body, key, length):
    """XORs the first `length` bytes with the repeated key. The same call unmasks."""
    return bytes(a ^ b for a, b in zip(body[:length], itertools.cycle(key))) + body[length:]


def frame(opcode, body=b"", mark=b"UA"):
    return _HEADER.pack(mark, _HEADER.size + len(body), opcode) + body


def zipped(*pieces):
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as writer:
        for number, piece in enumerate(pieces):
            writer.writestr(str(number), piece)
    return archive.getvalue()


def pack(layout, *values):
    """Big-endian numbers, by the letters of `struct`."""
    return struct.pack(">" + layout, *values)


def blob(content):
    return pack("i", len(content)) + content


def text(value):
    encoded = value.encode()
    return pack("H", len(encoded)) + encoded


def utf16_text(value):
    encoded = value.encode("utf-16-be")
    return pack("H", 0x8000 | len(encoded)) + encoded


def batch(*messages):
    """The body of a BATCH frame, from pairs of an opcode and a body."""
    return pack("h", len(messages)) + b"".join(pack("h", opcode) + blob(body) for opcode, body in messages)


class Body(io.BytesIO):
    """Reads the body of a client's message."""

    def number(self, letter):
        return struct.unpack(">" + letter, self.read(struct.calcsize(">" + letter)))[0]

    def blob(self):
        return self.read(self.number("i"))

    def text(self):
        length = self.number("H")
        if length != 0xFFFF:
            return self.read(length).decode()
        with zipfile.ZipFile(io.BytesIO(self.blob())) as archive:
            return archive.read("zip").decode()


class Session:
    """One client's connection. Bodies are masked from `key_frame` on."""

    def __init__(self, connection):
        self.connection = connection
        self._input = connection.makefile("rb")
        self._key, self._masked_length = b"", 0

    def key_frame(self, key, masked_length):
        self._key, self._masked_length = key, masked_length
        return frame(SESSION_KEY, blob(mask(key, SESSION_MASK, len(key))) + pack("iB", masked_length, 0))

    def frame(self, opcode, body=b"", zip_it=False):
        body = mask(body, self._key, self._masked_length)
        middle = len(body) // 2
        return frame(opcode, zipped(body[:middle], body[middle:]), b"UD") if zip_it else frame(opcode, body)

    def send(self, opcode, body=b"", zip_it=False):
        self.connection.sendall(self.frame(opcode, body, zip_it))

    def receive(self):
        """The next opcode and its Body; None once the client has closed."""
        header = self._input.read(_HEADER.size)
        if not header:
            return None
        mark, length, opcode = _HEADER.unpack(header)
        body = self._input.read(max(length - _HEADER.size, 0))
        if mark != b"UA" or _HEADER.size + len(body) != length:
            raise ValueError(f"bad frame: {header.hex()} with a body of {len(body)} bytes")
        return opcode, Body(mask(body, self._key, self._masked_length))

    def __iter__(self):
        return iter(self.receive, None)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._input.close()
        self.connection.close()
