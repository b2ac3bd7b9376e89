#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up time and resident size of the game against the Qt floor.

Launches the game and the smallest Qt Widgets program (bench/qt_floor) in
turn, in a random order within each pair, on the X display in DISPLAY
(with a window manager), and measures for each:

- the time from launch to the first top-level window mapped, as the X
  server reports it (xev on the root window);
- the resident size (VmRSS) once the window has been up for a second.

Prints the median of each and the game's ratios to the floor.

Usage: bench/startup.py GAME FLOOR [RUNS] [-- GAME_ARGS...]
  e.g. Xvfb :93 -screen 0 1920x1080x24 & DISPLAY=:93 openbox &
       DISPLAY=:93 bench/startup.py build/app/korvane build/bench/qt_floor 15
"""
import os
import random
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class MapWatch:
    """Times every MapNotify of a child of the root window."""

    def __init__(self):
        self.maps = []
        self.lock = threading.Lock()
        self.xev = subprocess.Popen(
            ["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
            stdout=subprocess.PIPE, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.xev.stdout:
            if line.startswith("MapNotify"):
                with self.lock:
                    self.maps.append(time.monotonic())

    def first_after(self, start, timeout):
        end = start + timeout
        while time.monotonic() < end:
            with self.lock:
                later = [t for t in self.maps if t > start]
            if later:
                return later[0]
            time.sleep(0.002)
        return None

    def close(self):
        self.xev.terminate()


def launch(watch, command, env):
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    shown = watch.first_after(start, 20)
    time.sleep(1.0)
    rss = resident_kib(process.pid)
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    if shown is None:
        sys.exit(f"{command[0]}: no window was mapped")
    return (shown - start) * 1000, rss / 1024


def main():
    args = sys.argv[1:]
    extra = []
    if "--" in args:
        extra = args[args.index("--") + 1:]
        args = args[:args.index("--")]
    game, floor = args[0], args[1]
    runs = int(args[2]) if len(args) > 2 else 15
    if "DISPLAY" not in os.environ:
        sys.exit("startup.py: set DISPLAY to an X display with a window "
                 "manager")
    # A fresh home for the game's settings and kept level, so that every
    # launch starts on the title screen.
    home = tempfile.mkdtemp(prefix="korvane-startup-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config",
               XDG_DATA_HOME=home + "/data")
    watch = MapWatch()
    time.sleep(0.5)
    results = {"game": [], "floor": []}
    commands = {"game": [game] + extra, "floor": [floor]}
    for _ in range(runs):
        order = ["game", "floor"]
        random.shuffle(order)
        for which in order:
            results[which].append(launch(watch, commands[which], env))
            time.sleep(0.3)
    watch.close()

    def median(which, k):
        return statistics.median(r[k] for r in results[which])

    for which in ("game", "floor"):
        print(f"{which}: launch to window {median(which, 0):.0f} ms, "
              f"resident {median(which, 1):.1f} MB "
              f"(medians of {runs})")
    print(f"game / floor: start-up {median('game', 0) / median('floor', 0):.2f}x,"
          f" resident {median('game', 1) / median('floor', 1):.2f}x")


if __name__ == "__main__":
    main()
