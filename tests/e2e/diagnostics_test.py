"""What one run of the real client records, and what the next one sends."""

import os
import signal
import subprocess
import unittest
from urllib.parse import parse_qs, urlsplit

from e2e.client import ClientTest
from peers.http_peer import Answer

SECRET = "hunter2"


def value_of(query, key):
    return parse_qs(query)[key][0]


class Diagnostics(ClientTest):
    def queue(self):
        return sorted((self.app.user / "error_queue").glob("*.json"))

    def upload_queue(self):
        """Runs the client until its queue is empty, and gives the reports that arrived, as queries."""
        waits = [f"waitUntil(function() return not io.open('{path}') end)" for path in self.queue()]
        self.app.entry("\n".join([*waits, "quit()"]))
        with self.app.client_log_server() as server:
            server.answer("/clientlog", Answer())
            self.app.run()
            return [value_of(urlsplit(target).query, "log").removeprefix("?") for target in server.take_targets()]

    def test_a_clean_run_leaves_a_log_and_no_report(self):
        self.app.entry("print('all is well'); quit()")
        self.assertEqual(self.app.run().errors, [])
        self.assertEqual(self.queue(), [])
        self.assertTrue((self.app.user / "normal_exit.flag").exists())
        [log] = self.app.folder.glob("logList/zrt.log/*/*_0.html")
        self.assertIn("all is well", log.read_text())

    def test_a_script_error_waits_for_a_run_that_can_upload_it_and_shows_no_secret(self):
        self.app.entry(f"""
            LuaHelper.StartCoroutine(nil, function() quit(); error("no login for ?access_token={SECRET}&x=1") end)
            print('{{"refresh_token":"{SECRET}"}}')
        """)
        self.app.run()
        [report] = self.queue()
        for file in [report, *self.app.folder.glob("logList/**/*.html")]:
            self.assertNotIn(SECRET, file.read_text())

        self.app.entry("frames(400); quit()")
        self.assertIn("[ErrorUploader] 待上报 1 条", self.app.run().lines)
        self.assertEqual(self.queue(), [report])

        [query] = self.upload_queue()
        self.assertIn("no login for ?access_token=***&x=1", value_of(query, "msg"))
        self.assertIn("StartScene", value_of(query, "scene"))
        self.assertNotIn(SECRET, query)

    @unittest.skipIf(os.environ.get("HOLLIN_SANITIZE"), "the sanitizers keep the fatal signals for themselves")
    def test_a_run_that_dies_of_a_signal_is_reported_once(self):
        self.app.entry("print('running')")
        with subprocess.Popen(self.app.command(), stderr=subprocess.PIPE, cwd=self.app.folder) as client:
            next(line for line in client.stderr if b"running" in line)
            client.send_signal(signal.SIGSEGV)
            client.communicate()
        self.assertEqual(client.returncode, -signal.SIGSEGV)

        self.app.run("--frames", 1)
        [query] = self.upload_queue()
        self.assertEqual(value_of(query, "type"), "NativeCrash")
        self.assertIn("SIGSEGV", value_of(query, "msg"))
        self.assertEqual(self.queue(), [])


if __name__ == "__main__":
    unittest.main()
