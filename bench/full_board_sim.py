#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes a full board for whole-process measures of korvane-sim.

Copies the bundled data folder, raises level 8's budget, goals and limits,
whatever they are, so that nothing ends the level, and writes a plan that fills 180 squares of its
board with the level's 14 facilities in turn. Which squares take which
facility is found by asking the simulator itself.

Usage: bench/full_board_sim.py SIMULATOR OUT_DIR
Then:  SIMULATOR --data OUT_DIR/data --level 8 --weeks W --plan OUT_DIR/full.plan
"""
import pathlib
import re
import shutil
import subprocess
import sys

sim, out = sys.argv[1], pathlib.Path(sys.argv[2])
src = pathlib.Path(__file__).resolve().parent.parent / "data"
data = out / "data"
shutil.rmtree(out, ignore_errors=True)
shutil.copytree(src, data)

level = data / "levels" / "lev8.lts"
lines = level.read_text().split("\n")
while lines and lines[-1] == "":
    lines.pop()
# After the components: the budget, the number of goals and each goal
# ("attribute, threshold"), then the week limit and the raid limit. Raise
# whatever the level has, so that nothing ends it: the budget, every goal's
# threshold, and both limits.
last_comp = max(i for i, line in enumerate(lines)
                if re.match(r"comps\\\w+\.cmp,", line))
budget = last_comp + 1
goals = int(lines[budget + 1])
lines[budget] = "2000000000"
for g in range(budget + 2, budget + 2 + goals):
    lines[g] = lines[g].split(",")[0] + ", 32000"
week_limit = budget + 2 + goals
lines[week_limit] = "32767"
lines[week_limit + 1] = "32767"
if len(lines) != week_limit + 2:
    sys.exit(f"{level}: expected the raid limit on the last line")
text = "\n".join(lines) + "\n"
level.write_text(text)

names = []
for line in text.split("\n"):
    m = re.match(r"comps\\(\w+)\.cmp,", line)
    if m:
        names.append((data / "comps" / (m.group(1) + ".cmp")).read_text()
                     .split("\n")[0].strip())

# Every square, each facility in turn: the first that the ground takes
# stands there; the simulator refuses the rest.
trial = []
k = 0
for row in range(1, 16):
    for column in range(1, 16):
        for j in range(len(names)):
            trial.append(f'1 build "{names[(k + j) % len(names)]}" {row} {column}')
        k += 1
(out / "trial.plan").write_text("\n".join(trial) + "\n")
result = subprocess.run([sim, "--data", str(data), "--level", "8", "--weeks",
                         "1", "--plan", str(out / "trial.plan")],
                        capture_output=True, text=True, check=True).stdout
refused = {line[len("refused: "):line.rindex(" (")]
           for line in result.split("\n") if line.startswith("refused: ")}
built = [t for t in trial if t not in refused][:180]
(out / "full.plan").write_text("\n".join(built) + "\n")
kinds = {re.match(r'1 build "([^"]+)"', b).group(1) for b in built}
print(f"{len(built)} buildings of {len(kinds)} kinds in {out / 'full.plan'}")
