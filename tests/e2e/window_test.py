"""The client in a real window, on a display of its own."""

import json
import os
import subprocess
import threading
import unittest

from e2e.client import FAILED, TIME_LIMIT, ClientTest

CORNER_BUTTON = {
    "layer": "UI",
    "components": [
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
        {"type": "Image"},
        {"type": "Button"},
    ],
}


class RealWindow(ClientTest):
    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, errors="replace", **options))
        self.addCleanup(process.terminate)
        return process

    def test_a_click_reaches_the_button_under_it_and_typing_and_resizing_reach_the_scripts(self):
        self.app.resources["Corner.prefab"] = json.dumps(CORNER_BUTTON)
        self.app.entry("""
            local Input, clicked = QuarlEngine.Input, false
            local corner = QuarlEngine.Object.Instantiate(QuarlEngine.Resources.Load("Corner"), uiRoot)
            corner:GetComponent(QuarlEngine.Button).onClick:AddListener(function() clicked = true end)
            frames(2)
            print("ready")
            waitUntil(function() return clicked end)
            expect(Input.mousePosition.x, 40)
            expect(Input.mousePosition.y, 149)
            print("clicked")
            waitUntil(function() return Input.inputString == "k" end)
            print("typed")
            waitUntil(function() return QuarlEngine.Screen.width == 200 and mainCamera.pixelHeight == 100 end)
            quit()
        """)
        display = ["Xvfb", "-displayfd", "1", "-screen", "0", "320x180x24", "-nolisten", "tcp", "-noreset"]
        number = self.start(display, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.readline().strip()
        env = {**os.environ, "DISPLAY": f":{number}", "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        # Without a window manager, the click may be what gives the window its focus.
        env["SDL_MOUSE_FOCUS_CLICKTHROUGH"] = "1"
        client = self.start([word for word in self.app.command() if word != "--headless"], stderr=subprocess.PIPE, env=env)
        watchdog = threading.Timer(TIME_LIMIT, client.kill)
        watchdog.start()
        self.addCleanup(watchdog.cancel)

        answers = {"[Log] ready\n": "mousemove 40 30 click 1", "[Log] clicked\n": "key k"}
        answers["[Log] typed\n"] = "search --name Hollin windowsize 200 100"
        log = ""
        for line in client.stderr:
            log += line
            if line in answers:
                subprocess.run(["xdotool", *answers.pop(line).split()], env=env, check=True)
        self.assertEqual((client.wait(), answers), (0, {}), log)
        self.assertNotIn(FAILED, log)


if __name__ == "__main__":
    unittest.main()
