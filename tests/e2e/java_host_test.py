"""The real client with a Java host of its own."""

import subprocess
import unittest

from e2e.client import ClientTest, binary


class JavaHost(ClientTest):
    def test_calls_java_and_hears_its_answers(self):
        self.app.entry("""
            expect(GameConfig.clientVersion, "9.8.7")
            GameMain.instance:HideAndroidSplash()
            waitUntil(function() return GameMain.hideSplashSuccess end)
            local agent = com.vobrik.C_BaiDuSDKAgent.GetInstance()
            print(select(2, pcall(agent.Share, agent, "throw")))
            quit()
        """)
        run = self.app.run("--java-classpath", binary("java"), "--frames", 1000)
        self.assertIn("C_BaiDuSDKAgent: java.lang.IllegalStateException: the SDK refuses 😞", run.lines)
        self.assertEqual(run.errors, [])

    def test_says_so_when_there_is_no_java(self):
        command = ["env", f"JAVA_HOME={self.app.folder}", *self.app.command("--java-classpath", "classes", "--frames", 1)]
        ended = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(ended.returncode, 1)
        self.assertIn("hollin: the Java VM cannot be loaded", ended.stderr)


if __name__ == "__main__":
    unittest.main()
