"""The command line's contract: a clean quit exits 0, and bad options exit 2 with one clear line."""

import os
import subprocess
import tempfile
import unittest


class OptionsTest(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        os.mkdir(f"{self.folder}/app")

    def run_client(self, *options):
        usual = ["--app", f"{self.folder}/app", "--user", f"{self.folder}/user", "--headless", "--frames", "2"]
        command = [os.environ["HOLLIN_BIN"] + "/hollin", *usual, *options]
        return subprocess.run(command, capture_output=True, text=True, timeout=120)

    def test_a_frame_limit_ends_the_run_cleanly(self):
        self.assertEqual(self.run_client().returncode, 0)

    def test_a_bad_option_is_named_in_one_line(self):
        cases = [
            (["--app", "nowhere"], "--app"),
            (["--platform", "android"], "no package"),
            (["--platform", "amiga"], "--platform"),
            (["--size", "800"], "--size"),
            (["--size", "0x600"], "--size"),
            (["--frames", "-1"], "--frames"),
            (["--step", "0"], "--step"),
            (["--colour"], "--colour"),
        ]
        for options, named in cases:
            with self.subTest(options):
                result = self.run_client(*options)
                self.assertEqual(result.returncode, 2)
                self.assertRegex(result.stderr, rf"\Ahollin: .*{named}.*\n\Z")


if __name__ == "__main__":
    unittest.main()
