"""Keeps a client running until its requests have arrived, however slow the machine is."""

from e2e.client import write_file
from peers.http_peer import HttpPeer

UNTIL_STOPPED = "waitUntil(function() return io.open(GameConfig.cachePath .. '/stop') end); quit()"


class StopsTheClient(HttpPeer):
    """Lets a client that runs UNTIL_STOPPED quit, once it has made `count` requests that contain `mark`."""

    def __init__(self, app, port, mark, count):
        self.app, self.mark, self.count, self.targets = app, mark, count, []
        super().__init__(host=app.report_host, port=port)

    def answer_for(self, request):
        if self.mark in request.target:
            self.targets.append(request.target)
        if len(self.targets) >= self.count:
            write_file(self.app.cache / "stop", "")
        return super().answer_for(request)
