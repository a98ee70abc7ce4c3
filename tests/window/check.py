#!/usr/bin/env python3
"""Runs the real program in a real window under Xvfb, with real pointer input.

Usage: check.py PROGRAM
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from contextlib import contextmanager
from pathlib import Path

PROGRAM = Path(sys.argv.pop(1)).resolve()
TOPICS = {"Numbers": 5, "Add": 4, "Pattern": 3, "Time": 5, "Measure": 3, "Shapes": 3}
BACK = (612, 28)
SLIDE_SECONDS = 1.3


def cell(index):
    """The stage position of a tile or icon."""
    return 120 + index % 3 * 200, 129 + index // 3 * 180


def wait_for(what, condition):
    deadline = time.monotonic() + 20
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.05)


def likeness(one, other):
    return sum(a == b for a, b in zip(one, other)) / len(one)


class App:
    """The program, alone on a display that has room for a window of the given size."""

    def __init__(self, folder, display, size, environment):
        self.folder = folder
        self.environment = {
            "PATH": os.environ["PATH"],
            "DISPLAY": display,
            "XDG_DATA_HOME": str(folder),
            "SDL_AUDIODRIVER": "disk",
            "SDL_DISKAUDIOFILE": str(folder / "sound"),
            **environment,
        }
        with open(folder / "log", "w") as log:
            self.process = subprocess.Popen([PROGRAM], env=self.environment, cwd="/", stderr=log)
        self.zoom = min(size[0] / 640, size[1] / 400)
        self.corner = (size[0] - 640 * self.zoom) / 2, (size[1] - 400 * self.zoom) / 2
        self.size = size

    def get_to_the_menu(self):
        wait_for("the start", lambda: "Menu : 1" in self.log())
        self.xdotool("search", "--sync", "--onlyvisible", "--name", "Pebblewick",
                     "windowmove", 0, 0, "windowsize", *self.size)
        time.sleep(0.3)
        splash = self.await_new_picture("the splash", None)
        self.click(320, 20)
        return self.await_new_picture("the menu", splash)

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, timeout=20)

    def log(self):
        return (self.folder / "log").read_text().splitlines()

    def on_screen(self, x, y):
        return int(self.corner[0] + x * self.zoom), int(self.corner[1] + y * self.zoom)

    def click(self, x, y):
        self.xdotool("mousemove", *self.on_screen(x, y), "click", 1)

    def picture(self):
        """The colours of the stage on a grid of 80 by 50."""
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack(">25I", dump[:100])
        start, pitch = header[0] + 12 * header[19], header[12]
        places = (self.on_screen(x, y) for y in range(4, 400, 8) for x in range(4, 640, 8))
        return [struct.unpack_from("3B", dump, start + y * pitch + x * 4) for x, y in places]

    def await_new_picture(self, what, before):
        def drawn():
            now = self.picture()
            return len(set(now)) > 30 and (before is None or likeness(now, before) < 0.5)

        wait_for(what, drawn)
        return self.picture()

    def slide(self, place, before):
        self.click(*place)
        self.await_new_picture("the slide", before)
        time.sleep(SLIDE_SECONDS)
        return self.picture()

    def close(self):
        self.process.terminate()  # which SDL reports as it does the window's close button
        return self.process.wait(20)


@contextmanager
def running(size=(1280, 800), **environment):
    with tempfile.TemporaryDirectory() as folder:
        screen = f"{max(size[0], 1300)}x{max(size[1], 820)}x24"
        with subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", screen, "-fbdir", folder],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
            app = App(Path(folder), ":" + server.stdout.readline().strip(), size, environment)
            try:
                yield app
            finally:
                app.process.kill()
                app.process.wait()
                server.terminate()


class RealWindow(unittest.TestCase):
    def test_every_game_draws_and_the_app_exits_cleanly(self):
        for topic, (name, count) in enumerate(TOPICS.items()):
            for game in range(count):
                with self.subTest(f"{name}{game + 1}"), running() as app:
                    grid = app.slide(cell(topic), app.get_to_the_menu())
                    app.click(*cell(game))
                    app.await_new_picture("the game", grid)
                    time.sleep(0.5)
                    self.assertIn("clicked", app.log())
                    self.assertEqual(app.close(), 0)

    def test_every_grid_slides_in_and_out_without_a_sound_device(self):
        with running(SDL_AUDIODRIVER="none") as app:
            menu = app.get_to_the_menu()
            for topic in range(len(TOPICS)):
                grid = app.slide(cell(topic), menu)
                self.assertGreater(likeness(app.slide(BACK, grid), menu), 0.99)
            self.assertEqual(app.close(), 0)

    def test_taps_land_where_they_are_aimed_in_any_window(self):
        for size in (844, 390), (1024, 768), (2560, 1600):
            with self.subTest(size), running(size) as app:
                grid = app.slide(cell(0), app.get_to_the_menu())
                # Just outside the top and the right edge of an icon, and then just inside.
                app.click(320, 51)
                app.click(398, 129)
                time.sleep(0.5)
                self.assertNotIn("clicked", app.log())
                app.click(389, 129)
                app.await_new_picture("the game", grid)

    def test_a_game_is_heard_and_keeps_its_record(self):
        with running() as app:
            app.slide(cell(0), app.get_to_the_menu())
            self.assertFalse(any((app.folder / "sound").read_bytes()))
            app.click(*cell(1))
            wait_for("the voice", lambda: any((app.folder / "sound").read_bytes()))
            wait_for("the record", (app.folder / "pebblewick/GTLTET.json").exists)

    def test_it_says_in_one_line_why_it_cannot_start(self):
        with tempfile.TemporaryDirectory() as folder:
            for program, reason in (PROGRAM, "no display"), (shutil.copy(PROGRAM, folder), "assets"):
                result = subprocess.run([program], env={}, capture_output=True, text=True, timeout=20)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\Apebblewick: .*{reason}.*\n\Z")


unittest.main()
