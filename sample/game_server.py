"""The sample's game server. Each player has a world of their own, whose villagers stroll between their haunts."""

import contextlib
import itertools
import secrets
import socket
import socketserver
import threading

from peers.game_protocol import BATCH, Session, batch, pack, text

HEARTBEAT, ENTER, WALK, ARRIVE = 1, 2, 3, 4
NOTICE, ROLE_APPEARS, ROLE_WALKS = 101, 102, 103
MASKED_LENGTH = 64
HEARTBEATS_PER_STROLL = 6

WELCOME = "<color=#f3d98b>欢迎来到 Hollin！</color> 点击地面行走。Click the ground to walk."

VILLAGERS = {  # By map: an id, a costume, a name and haunts.
    "meadow": [
        (1, "farmer", "阿禾 Barley", [(13, 16.4), (16.6, 15), (17.7, 11.6), (12, 13.6)]),
        (2, "mage", "云娘 Wren", [(32, 15.1), (28, 15.1), (24.4, 18), (28, 15.1)]),
        (3, "farmer", "老石 Flint", [(21, 12.2), (19.6, 8), (18, 17.6), (21.2, 17.8)]),
        (4, "mage", "小满 Sorrel", [(36.5, 19.6), (39, 14), (34.6, 8)]),
    ],
    "highland": [
        (5, "mage", "石翁 Warden", [(23.5, 13), (26, 12), (23.5, 15)]),
        (6, "farmer", "秋生 Rowan", [(15.5, 11), (7, 12.4), (20, 11.4)]),
    ],
}


class Visit(socketserver.BaseRequestHandler):
    def handle(self):
        self.request.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.villagers, self.heartbeats = [], 0
        with Session(self.request) as self.session, self.server.visit(self.request), contextlib.suppress(OSError):
            self.request.sendall(self.session.key_frame(secrets.token_bytes(16), MASKED_LENGTH))
            for opcode, body in self.session:
                if opcode == HEARTBEAT:
                    self.stroll()
                elif opcode == ENTER:
                    self.enter(body.text())
                elif opcode in (WALK, ARRIVE):
                    deed = "walks to" if opcode == WALK else "arrives at"
                    self.server.report(f"the player {deed} {body.number('f'):.1f}, {body.number('f'):.1f}")

    def enter(self, name):
        self.server.report(f"the player enters {name}")
        self.villagers, messages = [], [(NOTICE, text(WELCOME))]
        for number, costume, title, haunts in VILLAGERS.get(name, []):
            self.villagers.append((number, itertools.cycle(haunts[1:] + haunts[:1])))
            messages.append((ROLE_APPEARS, text(name) + pack("i", number) + text(costume) + text(title) + pack("ff", *haunts[0])))
        self.heartbeats = 0
        self.session.send(BATCH, batch(*messages))

    def stroll(self):
        """The world keeps the client's time, so it also keeps up with a client on the stepped clock."""
        for turn, (number, haunts) in enumerate(self.villagers):
            if self.heartbeats % HEARTBEATS_PER_STROLL == turn:
                self.session.send(ROLE_WALKS, pack("iff", number, *next(haunts)))
        self.heartbeats += 1


class GameServer(socketserver.ThreadingTCPServer):
    """Listens on a free loopback port until its `with` statement ends. `report` gets a line for what a player does."""

    def __init__(self, report):
        super().__init__(("127.0.0.1", 0), Visit)
        self.address = "%s:%d" % self.server_address
        self.report = report
        self._connections = set()
        threading.Thread(target=self.serve_forever, args=(0.02,), daemon=True).start()

    @contextlib.contextmanager
    def visit(self, connection):
        self._connections.add(connection)
        try:
            yield
        finally:
            self._connections.remove(connection)

    def stop(self):
        """Hangs up on everyone, once what they have sent is read."""
        self.shutdown()
        for connection in list(self._connections):
            with contextlib.suppress(OSError):
                connection.shutdown(socket.SHUT_RD)
        self.server_close()

    def __exit__(self, *_):
        self.stop()
