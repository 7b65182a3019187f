"""The driver program plays a short while, with the stand-in in its own process and in a process of its own,
and both programs end cleanly: under the sanitizers, that is also without a leak or a fault."""

import json
import os
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

BIN = Path(os.environ["CARDHALL_BIN"])
# Real seconds, for the run against a server process.
PATIENCE = 120


def commands(picture):
    return "\n".join([
        "step 1",
        "click _languageParent/2",
        "step 2",
        "click UILogin/TouristBtn",
        "until UIMain/ShopBtn",
        "step 1",
        f"shot {picture}",
        "",
    ])


class ShortPlay(unittest.TestCase):
    def play(self, *options):
        with tempfile.TemporaryDirectory() as folder:
            picture = Path(folder) / "lobby.png"
            run = subprocess.run([BIN / "cardhall-drive", *options], input=commands(picture), text=True,
                                 capture_output=True, timeout=PATIENCE)
            self.assertEqual(run.returncode, 0, run.stderr[-4000:])
            answers = [json.loads(line) for line in run.stdout.splitlines()]
            self.assertEqual(len(answers), 7, run.stdout)
            self.assertTrue(all(answer["ok"] for answer in answers), run.stdout)
            self.assertTrue(picture.read_bytes().startswith(b"\x89PNG"))

    def test_with_the_stand_in_in_process(self):
        self.play()

    def test_against_the_stand_in_program(self):
        server = subprocess.Popen([BIN / "cardhall-server", "--game-port", "0", "--web-port", "0"],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            ports = re.search(r"game port (\d+), web port (\d+)", server.stdout.readline())
            self.assertIsNotNone(ports)
            self.play("--server", "127.0.0.1", "--game-port", ports[1], "--web-port", ports[2])
        finally:
            server.terminate()
            _, errors = server.communicate(timeout=PATIENCE)
        self.assertEqual(server.returncode, 0, errors[-4000:])


if __name__ == "__main__":
    unittest.main()
