"""hollin-bench says how it is used, refuses what it does not take, and prints its table whole, as on a terminal where
the client's log shares the screen with it."""

import os
import re
import subprocess
import unittest
from pathlib import Path

BENCH = os.path.join(os.environ["HOLLIN_BIN"], "hollin-bench")
SOURCES = Path(__file__).resolve().parents[2] / "bench"


def registered_names():
    """The names under which the benchmark sources register their benchmarks, read from the sources themselves."""
    pattern = re.compile(r'^const Benchmark \w+\(\s*"([^"]+)"', re.MULTILINE)
    return sorted(name for source in SOURCES.glob("*.cpp") for name in pattern.findall(source.read_text()))


@unittest.skipUnless(os.path.exists(BENCH), "hollin-bench is built only with Google Benchmark")
class BenchTest(unittest.TestCase):
    def run_bench(self, name, **environment):
        """Gives the exit status and the lines of standard output and standard error, mixed as a terminal shows them."""
        result = subprocess.run([BENCH, name], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                env=os.environ | environment, timeout=300)
        return result.returncode, result.stdout.splitlines()

    def run_apart(self, *arguments):
        """Gives the exit status, standard output and standard error."""
        result = subprocess.run([BENCH, *arguments], capture_output=True, text=True, timeout=60)
        return result.returncode, result.stdout, result.stderr

    def test_help_says_how_it_is_used_and_names_every_benchmark(self):
        names = registered_names()
        self.assertIn("sample crowd", names)
        for option in ["--help", "-h"]:
            with self.subTest(option):
                status, output, errors = self.run_apart(option)
                self.assertEqual((status, errors), (0, ""))
                self.assertTrue(output.startswith("usage: hollin-bench [NAME]\n"), output)
                self.assertNotIn("benchmark_", output)
                self.assertEqual(output.split("The benchmarks:\n")[1], "".join(f"  {name}\n" for name in names))

    def test_arguments_that_it_does_not_take_are_refused_before_anything_runs(self):
        listed = "".join(f"\n  {name}" for name in registered_names())
        unknown = 'hollin-bench: unknown option "{}"; see hollin-bench --help'
        cases = [
            (["no such"], 'hollin-bench: no benchmark\'s name contains "no such"; the benchmarks are:' + listed),
            (["--benchmark_filter=md5"], unknown.format("--benchmark_filter=md5")),
            (["--benchmark_list_tests"], unknown.format("--benchmark_list_tests")),
            (["md5", "roles"], "hollin-bench: more than one name; see hollin-bench --help"),
        ]
        for arguments, error in cases:
            with self.subTest(arguments):
                status, output, errors = self.run_apart(*arguments)
                self.assertEqual((status, output, errors), (2, "", error + "\n"))

    def test_the_flags_of_the_benchmark_library_in_the_environment_give_no_figure_without_a_time(self):
        # The library reads its flags from the environment too: a filter must not leave the timed loop out, and a
        # request for the list of its own benchmarks, which times nothing, fails the benchmark.
        status, lines = self.run_bench("md5", BENCHMARK_FILTER="nothing")
        self.assertEqual(status, 0)
        self.assertRegex(lines[2], r"^\| SimpleMD5 .* \| +\d+\.\d\d \| >= 0\.8 ", lines)
        status, lines = self.run_bench("md5", BENCHMARK_LIST_TESTS="true")
        self.assertEqual(status, 1)
        log = ["", 'The log of the benchmark "md5":', "hollin-bench: the library measured no time for a call"]
        self.assertEqual(lines[2:], [*log, 'the benchmark "md5" failed'])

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
