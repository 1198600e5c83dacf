"""docs/reference.md is what hollin-reference makes of the class descriptions now."""

import difflib
import os
import subprocess
import unittest

PAGE = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "reference.md")
REMAKE = "build/bin/hollin-reference > docs/reference.md"


class ReferenceTest(unittest.TestCase):
    def test_the_page_is_what_the_descriptions_make(self):
        program = os.environ["HOLLIN_BIN"] + "/hollin-reference"
        made = subprocess.run([program], capture_output=True, text=True, timeout=120, check=True).stdout
        with open(PAGE, encoding="utf-8") as page:
            written = page.read()
        if made != written:
            lines = difflib.unified_diff(
                written.splitlines(), made.splitlines(), "docs/reference.md", "hollin-reference", lineterm=""
            )
            shown = "\n".join(list(lines)[:40])
            self.fail(f"docs/reference.md differs from the class descriptions. Remake it with:\n  {REMAKE}\n{shown}")


if __name__ == "__main__":
    unittest.main()
