"""hollin-bench prints its table whole, as on a terminal where the client's log shares the screen with it."""

import os
import subprocess
import unittest

BENCH = os.path.join(os.environ["HOLLIN_BIN"], "hollin-bench")


@unittest.skipUnless(os.path.exists(BENCH), "hollin-bench is built only with Google Benchmark")
class BenchTest(unittest.TestCase):
    def run_bench(self, name, **environment):
        """Gives the exit status and the lines of standard output and standard error, mixed as a terminal shows them."""
        result = subprocess.run([BENCH, name], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                env=os.environ | environment, timeout=300)
        return result.returncode, result.stdout.splitlines()

    def test_the_log_of_a_client_that_ran_well_stays_out_of_the_table(self):
        # This benchmark runs the client, whose log has some twenty lines.
        status, lines = self.run_bench("sample crowd")
        self.assertEqual(status, 0)
        self.assertEqual(len(lines), 3, lines)
        self.assertTrue(all(line.startswith("|") for line in lines), lines)
        self.assertIn("500 roles walking", lines[2])

    def test_a_failed_benchmark_shows_its_log_after_the_table(self):
        # Without python3 the benchmark cannot ask the sample's tools for its figure.
        status, lines = self.run_bench("sample memory", PATH="/nonexistent")
        self.assertEqual(status, 1)
        self.assertRegex(lines[0], r"^\| Figure ")
        self.assertEqual(lines[1], "|---|---|---|---|")
        log = lines[2:]
        self.assertEqual(log[:2], ["", 'The log of the benchmark "sample memory":'])
        self.assertTrue(any("python3" in line for line in log[2:-1]), log)
        self.assertEqual(log[-1], 'the benchmark "sample memory" failed')


if __name__ == "__main__":
    unittest.main()
