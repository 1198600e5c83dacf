"""The client in a real window, on a display of its own."""

import json
import subprocess
import unittest

from e2e.client import FAILED, ClientTest, start_client, start_display

CORNER_BUTTON = {
    "layer": "UI",
    "components": [
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
        {"type": "Image"},
        {"type": "Button"},
    ],
}


class RealWindow(ClientTest):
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
        env = start_display(self, 320, 180)
        client = start_client(self, [word for word in self.app.command() if word != "--headless"], env)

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
