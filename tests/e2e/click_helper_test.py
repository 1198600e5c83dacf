"""The click helper of docs/scripting.md clicks a button whatever its pivot, and only a button that a finger reaches."""

import os
import re
import unittest

from e2e.client import FAILED, ClientTest

GUIDE = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "scripting.md")


def documented_click():
    with open(GUIDE, encoding="utf-8") as guide:
        blocks = re.findall(r"```lua\n(.*?)```", guide.read(), re.S)
    return next(block for block in blocks if "local function click(button)" in block)


class ClickHelperTest(ClientTest):
    def test_it_clicks_a_button_whatever_its_pivot_and_not_one_that_is_covered(self):
        self.app.entry(
            documented_click()
            + """
            local E, clicks = QuarlEngine, 0
            local function button(name, pivot)
                local object = E.SceneObject.New(name)
                object:AddComponent(E.Image)
                local made = object:AddComponent(GUIButton)
                made.onClick:AddListener(function() clicks = clicks + 1 end)
                local rect = object.transform
                rect:SetParent(GameMain.uiRoot, false)
                rect.pivot, rect.sizeDelta, rect.anchoredPosition = pivot, Vector2.New(200, 80), Vector2.zero
                return made
            end
            local pivots = { Vector2.New(0.5, 0.5), Vector2.zero, Vector2.one, Vector2.New(0, 1), Vector2.New(1, 0.5) }
            for n, pivot in ipairs(pivots) do
                local made = button("edge" .. n, pivot)
                frames(1)
                click(made)
                E.Object.Destroy(made.sceneObject)
                frames(1)
            end
            expect(clicks, #pivots)
            local below = button("below", Vector2.one)
            button("cover", Vector2.one)
            frames(1)
            local ok, message = pcall(click, below)
            print("covered " .. tostring(ok) .. " " .. tostring(message):match("below is hidden or covered"))
            quit()
            """
        )
        run = self.app.run()
        self.assertEqual(run.after(FAILED), [])
        self.assertEqual(run.after("covered "), ["false below is hidden or covered"])


if __name__ == "__main__":
    unittest.main()
