"""A loopback web server with scripted answers and faults. Python tests use HttpPeer; C++ tests run the module."""

import json
import re
import ssl
import subprocess
import sys
import tempfile
import threading
from dataclasses import dataclass, field
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import unquote, urlsplit

FLOOD_LIMIT = 2 << 30  # A flood without a length ends here, should the client not hang up.


@dataclass
class Answer:
    body: bytes = b""
    status: int = 200
    headers: dict = field(default_factory=dict)
    # "cut" and "stall" send half the body; "hang up" sends nothing; "ignore range" answers 200; "flood" sends the body
    # over and over, up to the Content-Length of `headers` or, without one, until the client hangs up.
    fault: str = ""


@dataclass
class Request:
    method: str
    target: str
    range: str
    body: str


def slice_for(answer, range_header):
    """The status, the body and the extra headers for a request that may ask for a range."""
    asked = re.fullmatch(r"bytes=(\d+)-(\d*)", range_header)
    if not asked or answer.status != 200 or answer.fault == "ignore range":
        return answer.status, answer.body, {}
    size, first = len(answer.body), int(asked[1])
    if first >= size:
        return 416, b"", {"Content-Range": f"bytes */{size}"}
    last = min(int(asked[2] or size), size - 1)
    return 206, answer.body[first : last + 1], {"Content-Range": f"bytes {first}-{last}/{size}"}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def respond(self):
        sent = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode(errors="replace")
        request = Request(self.command, self.path, self.headers.get("Range", ""), sent)
        answer = self.server.answer_for(request)
        self.close_connection = answer.fault in ("cut", "stall", "hang up", "flood")
        if answer.fault == "hang up":
            return
        if answer.fault == "flood":
            return self.flood(answer)
        status, body, headers = slice_for(answer, request.range)
        self.send_response(status)
        for name, value in {"Content-Length": len(body), **headers, **answer.headers}.items():
            self.send_header(name, value)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body[: len(body) // 2] if self.close_connection else body)
        if answer.fault == "stall":
            self.server.closing.wait()

    def flood(self, answer):
        self.send_response(answer.status)
        for name, value in answer.headers.items():
            self.send_header(name, value)
        self.end_headers()
        left = int(answer.headers.get("Content-Length", FLOOD_LIMIT))
        while left > 0 and not self.server.closing.is_set():
            piece = answer.body[:left]
            self.wfile.write(piece)
            self.server.count_flooded(len(piece))
            left -= len(piece)

    do_GET = do_HEAD = do_POST = respond

    def log_message(self, *_):
        pass


class HttpPeer(ThreadingHTTPServer):
    """Serves scripted answers, then the files of `folder`, then 404. Use it in a `with` statement."""

    request_queue_size = 128

    def __init__(self, folder=None, port=0, https=False, host="127.0.0.1"):
        super().__init__((host, port), Handler)
        self.folder = Path(folder).resolve() if folder else None
        self.url = f"{'https' if https else 'http'}://{host}:{self.server_port}"
        self.closing = threading.Event()
        self.certificate = ""
        self._lock = threading.Lock()
        self._answers = {}
        self._requests = []
        self.flooded = 0  # The bytes that floods have sent.
        if https:
            self._secure()
        threading.Thread(target=self.serve_forever, args=(0.02,), daemon=True).start()

    def answer(self, path, *answers):
        """Requests for the path get these answers in turn, the last one from then on. None at all ends the script."""
        with self._lock:
            self._answers[path] = [each if isinstance(each, Answer) else Answer(each) for each in answers]

    def take_requests(self):
        with self._lock:
            taken, self._requests = self._requests, []
        return taken

    def take_targets(self):
        return [request.target for request in self.take_requests()]

    def count_flooded(self, count):
        with self._lock:
            self.flooded += count

    def answer_for(self, request):
        path = unquote(urlsplit(request.target).path)
        with self._lock:
            self._requests.append(request)
            scripted = self._answers.get(path)
            if scripted:
                return scripted.pop(0) if len(scripted) > 1 else scripted[0]
        file = self.folder and (self.folder / path.lstrip("/")).resolve()
        if file and file.is_relative_to(self.folder) and file.is_file():
            return Answer(file.read_bytes())
        return Answer(b"not found", 404)

    def handle_error(self, *_):
        if not isinstance(sys.exception(), OSError):  # Clients that hang up are part of the tests.
            raise

    def server_close(self):
        self.closing.set()
        super().server_close()

    def __exit__(self, *_):
        self.shutdown()
        self.server_close()

    def _secure(self):
        self._keys = tempfile.TemporaryDirectory()
        self.certificate, key = f"{self._keys.name}/certificate.pem", f"{self._keys.name}/key.pem"
        command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=peer"
        names = ["-addext", "subjectAltName=IP:127.0.0.1", "-out", self.certificate, "-keyout", key]
        subprocess.run(command.split() + names, check=True, capture_output=True)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(self.certificate, key)
        self.socket = context.wrap_socket(self.socket, server_side=True, do_handshake_on_connect=False)


def obey(peer, command):
    if "flooded" in command:
        return peer.flooded
    if "path" not in command:
        return [vars(request) for request in peer.take_requests()]
    answers = [
        Answer(bytes.fromhex(each["body"]), each["status"], dict(each["headers"]), each["fault"])
        for each in command["answers"]
    ]
    return peer.answer(command["path"], *answers)


def main():
    with HttpPeer(https=sys.argv[1] == "https") as peer:
        print(peer.url)
        print(peer.certificate)
        for line in sys.stdin:
            print(json.dumps(obey(peer, json.loads(line))))


if __name__ == "__main__":
    main()
