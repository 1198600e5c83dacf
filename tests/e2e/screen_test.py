"""The real client draws at the size it was given, and writes its last frame as a PNG."""

import subprocess
import unittest

from e2e.client import ClientTest, binary
from e2e.pictures import read_png

# A red quad over the upper left quarter of a camera that is drawn after all others.
RED_QUARTER = """
local E = QuarlEngine
local camera = E.SceneObject.New("camera"):AddComponent(E.Camera)
camera.depth, camera.orthographic, camera.backgroundColor = 100, true, Color.New(0, 0, 1, 1)
local quad = E.SceneObject.CreatePrimitive(E.PrimitiveType.Quad)
quad.transform.position = Vector3.New(-50, 50, 5)
quad.transform.localScale = Vector3.New(100, 100, 1)
local renderer = quad:GetComponent(E.Renderer)
renderer.material = E.Material.New(E.Shader.Find("Unlit/Texture"))
renderer.material.color = Color.New(1, 0, 0, 1)
print("screen " .. E.Screen.width .. "x" .. E.Screen.height)
frames(2)
quit()
"""


class ScreenTest(ClientTest):
    def test_the_screenshot_is_the_last_frame_at_the_given_size(self):
        self.app.entry(RED_QUARTER)
        run = self.app.run("--size", "90x160", "--screenshot", "shot.png")
        self.assertEqual(run.after("screen "), ["90x160"])
        rows = read_png(self.app.folder / "shot.png")
        self.assertEqual((len(rows[0]), len(rows)), (90, 160))
        red, blue = (255, 0, 0, 255), (0, 0, 255, 255)
        self.assertEqual([rows[79][44], rows[79][45], rows[80][44]], [red, blue, blue])

    def test_a_screenshot_that_cannot_be_written_fails_the_run(self):
        self.app.entry("quit()")
        command = self.app.command("--screenshot", binary("hollin") + "/shot.png")
        ended = subprocess.run(command, capture_output=True, text=True, timeout=120)
        self.assertEqual(ended.returncode, 1)
        self.assertRegex(ended.stderr, r"(?m)^hollin: ")


if __name__ == "__main__":
    unittest.main()
