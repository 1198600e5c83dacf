"""A loopback game server for the connection's tests.

It prints its port and one that refuses connections. Each input line names a play below, with its arguments, which then
serves one connection; the line "outcome" waits for the oldest play and answers "ok" or what went wrong, and "stall"
waits until a flood can go no further.
"""

import os
import random
import select
import socket
import sys
import threading
from concurrent.futures import ThreadPoolExecutor

from peers.game_protocol import BATCH, SESSION_KEY, Session, batch, blob, frame, pack, text, utf16_text

KEY = b"\x01secret\xff!"
LONG_TEXT = "长text" * 1000
may_read = threading.Event()
flood_stalled, flood_over = threading.Event(), threading.Event()
STALL_SECONDS = 0.5  # Far longer than a client that reads on ever leaves the server waiting.


def expect(actual, expected):
    assert actual == expected, f"{actual!r:.200} instead of {expected!r:.200}"


def deliver(session, data, cuts):
    sizes = {"singly": lambda: 1, "coalesced": lambda: len(data), "random": lambda: random.randint(1, 40)}[cuts]
    random.seed(7)
    while data:
        size = sizes()
        session.connection.sendall(data[:size])
        data = data[size:]


def dialogue(session, cuts):
    may_read.wait()  # By now the client has queued its greeting.
    deliver(session, session.key_frame(KEY, 12), cuts)
    opcode, greeting = session.receive()
    expect((opcode, greeting.text(), greeting.number("q"), greeting.text()), (1, "hello", -(2**53) - 1, LONG_TEXT))
    frames = [
        session.frame(0x4000 | 2, text("hello") + pack("q", 2**63 - 1)),
        session.frame(3, utf16_text("中文😀") * 50, zip_it=True),
        session.frame(BATCH, batch()),
        session.frame(BATCH, batch((0x4004, pack("f", 1.5)), (5, b""))),
        session.frame(0x8006),
    ]
    deliver(session, b"".join(frames), cuts)
    expect([(opcode, body.read()) for opcode, body in session], [(7, b"\x01\x02")] * 2)


def echo(session):
    session.connection.sendall(session.key_frame(KEY, 4))
    for opcode, body in session:
        session.send(opcode, body.read())


def plain(session):
    session.connection.sendall(frame(SESSION_KEY, b"ignored") + frame(0x4005, b"x" * 700_000))
    expect([(opcode, body.read()) for opcode, body in session], [(0xFFFF, b"")])


def fault(session, name):
    damage = {
        "closed-mid-frame": frame(1, b"0123456789")[:12],
        "bad-magic": frame(1) + frame(1, mark=b"UB"),
        "length-7": b"UA" + pack("iH", 7, 1),
        "length-huge": b"UA" + pack("iH", 209_715_201, 1),
        "bad-zip": frame(1, b"not an archive", b"UD"),
        "short-key": frame(SESSION_KEY, blob(KEY)[:-1]),
        "short-batch": frame(BATCH, batch((1, b""), (2, b"abc"))[:-1]),
        "before-key": frame(1, b"x"),
        "reset": b"",
    }[name]
    session.connection.sendall(damage if name == "before-key" else session.key_frame(KEY, 0) + damage)
    if name == "reset":
        session.receive()
        session.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, bytes([1, 0, 0, 0, 0, 0, 0, 0]))
    elif name != "closed-mid-frame":
        list(session)


def slow_reader(session, count):
    may_read.wait()  # By now the client has sent everything, and disconnected.
    session.send(1, b"unread by the client")
    for number in range(int(count)):
        opcode, body = session.receive()
        expect((opcode, body.read()), (number, blob(bytes([number % 256]) * 50_000)))
    expect(session.receive(), None)


def flood_frames(count, size):
    for number in range(count):
        yield frame(1, pack("i", number) + bytes([number % 256]) * (size - 4))


def flood(session, count, size, end="wait"):
    """Numbered messages, as fast as the client takes them. It tells when the client no longer does. At the end, it
    waits for the client to close, or with "close" closes at once."""
    try:
        for piece in flood_frames(int(count), int(size)):
            while piece:
                if not select.select([], [session.connection], [], STALL_SECONDS)[1]:
                    flood_stalled.set()
                piece = piece[session.connection.send(piece) :]
    finally:
        flood_over.set()
    if end != "close":
        expect(session.receive(), None)


def stall():
    """Waits until the flood is held back, or is over."""
    while not flood_stalled.wait(0.05):
        if flood_over.is_set():
            return "the flood was never held back"
    return None


def serve(listener, play, *arguments):
    connection = listener.accept()[0]
    connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    with Session(connection) as session:
        globals()[play](session, *arguments)


def main():
    socket.setdefaulttimeout(60)
    listener, deaf = socket.create_server(("127.0.0.1", 0)), socket.socket()
    deaf.bind(("127.0.0.1", 0))
    print(listener.getsockname()[1], deaf.getsockname()[1], sep="\n")
    plays, pool = [], ThreadPoolExecutor(1)
    for line in sys.stdin:
        words, error = line.split(), None
        if words == ["outcome"]:
            error = plays.pop(0).exception()
        elif words == ["read"]:
            may_read.set()
        elif words == ["stall"]:
            error = stall()
        else:
            for event in may_read, flood_stalled, flood_over:
                event.clear()
            plays.append(pool.submit(serve, listener, *words))
        print(repr(error) if error else "ok")
    os._exit(0)  # A failed test may have left a play waiting.


if __name__ == "__main__":
    main()
