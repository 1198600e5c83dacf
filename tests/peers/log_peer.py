"""A log server on a loopback address of its own, since its port is fixed. It prints the address, then obeys lines:

accept     takes a waiting client, and says whether there was one
take       gives the frames that have come since, as JSON: [module, message, text]; until then nothing is read
send HEX   writes the bytes
hang up    closes the connection
"""

import json
import random
import select
import socket
import struct
import sys

PORT = 45584
HEADER = struct.Struct("<BBI")


class LogPeer:
    def __init__(self):
        self.host = "127.%d.%d.%d" % tuple(random.SystemRandom().randint(1, 254) for _ in range(3))
        self.server = socket.create_server((self.host, PORT))
        self.server.settimeout(0)
        self.client, self.unread = None, b""

    def accept(self):
        """Says whether a client was waiting."""
        try:
            self.client, self.unread = self.server.accept()[0], b""
            return True
        except BlockingIOError:
            return False

    def take(self):
        while select.select([self.client], [], [], 0)[0] and (piece := self.client.recv(1 << 20)):
            self.unread += piece
        frames, at = [], 0
        while len(self.unread) - at >= HEADER.size:
            module, message, length = HEADER.unpack_from(self.unread, at)
            if at + length > len(self.unread):
                break
            frames.append([module, message, self.unread[at + HEADER.size : at + length].decode()])
            at += length
        self.unread = self.unread[at:]
        return frames

    def obey(self, command):
        if command.startswith("send "):
            return self.client.sendall(bytes.fromhex(command.removeprefix("send ")))
        return {"accept": self.accept, "take": self.take, "hang up": lambda: self.client.close()}[command]()


if __name__ == "__main__":
    peer = LogPeer()
    print(peer.host)
    for line in sys.stdin:
        print(json.dumps(peer.obey(line.strip())))
