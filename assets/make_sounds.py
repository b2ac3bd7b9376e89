#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Synthesizes the campaign's five sounds into ../data/comps/.

All are 22050 Hz, 16-bit mono, short, and kept soft (peaks near half of full
scale) with gentle attacks and releases so that nothing clicks:
  bleep7.wav   a two-note chime for buttons and dialogs
  build.wav    a wooden knock and a rising pair of notes: something went up
  engine.wav   a car passing on the highway (a hum that swells and fades,
               its pitch falling as it goes by)
  engined.wav  a diesel rig idling in the lot (low, lumpy, steady)
  scan1.wav    a radio scanner sweeping between stations
Standard library only; deterministic.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "comps")


def envelope(i, n, attack, release):
    t = i / RATE
    left = (n - i) / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, left / release) if release > 0 else 1.0
    return a * r


def write(name, samples, peak=0.5):
    top = max(1e-9, max(abs(s) for s in samples))
    scale = peak * 32767 / top
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def tone(freq, seconds, attack=0.005, release=0.08, partials=(1.0, 0.3, 0.1)):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t)
                for k, a in enumerate(partials))
        out.append(v * envelope(i, n, attack, release) * math.exp(-3.0 * t))
    return out


def mix(*parts):
    """Each part is (start seconds, samples)."""
    n = max(int(s * RATE) + len(p) for s, p in parts)
    out = [0.0] * n
    for s, p in parts:
        o = int(s * RATE)
        for i, v in enumerate(p):
            out[o + i] += v
    return out


def bleep():
    return mix((0.0, tone(880.0, 0.09)), (0.07, tone(1318.5, 0.14)))


def build():
    rnd = random.Random(7)
    n = int(0.08 * RATE)
    knock = []
    low = 0.0
    for i in range(n):
        t = i / RATE
        low += 0.25 * (rnd.uniform(-1, 1) - low)  # soft, woody noise
        knock.append((low * 0.8 + 0.6 * math.sin(2 * math.pi * 180 * t)) *
                     math.exp(-40 * t) * envelope(i, n, 0.001, 0.02))
    return mix((0.0, knock), (0.09, tone(523.25, 0.16)), (0.2, tone(783.99, 0.3)))


def engine():
    seconds = 1.6
    n = int(seconds * RATE)
    rnd = random.Random(3)
    out, phase, noise = [], 0.0, 0.0
    for i in range(n):
        t = i / RATE
        # The pitch falls as the car passes the middle of the sound.
        f = 95.0 + 30.0 * math.tanh((seconds / 2 - t) * 4)
        phase += 2 * math.pi * f / RATE
        noise += 0.05 * (rnd.uniform(-1, 1) - noise)
        loud = math.exp(-((t - seconds / 2) / 0.45) ** 2)
        v = (math.sin(phase) + 0.5 * math.sin(2 * phase) + 0.25 * math.sin(3 * phase)
             + 3.0 * noise)
        out.append(v * loud * envelope(i, n, 0.05, 0.1))
    return out


def engined():
    seconds = 1.2
    n = int(seconds * RATE)
    rnd = random.Random(5)
    out, phase, noise = [], 0.0, 0.0
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * 48.0 / RATE
        noise += 0.03 * (rnd.uniform(-1, 1) - noise)
        # A diesel's lumpy beat: four firings a turn, a little uneven.
        beat = 0.6 + 0.4 * max(0.0, math.sin(phase * 2)) ** 3
        v = (math.sin(phase) + 0.6 * math.sin(2 * phase + 0.3) + 0.3 * math.sin(4 * phase)
             + 2.5 * noise) * beat
        out.append(v * envelope(i, n, 0.08, 0.25))
    return out


def scan():
    seconds = 0.9
    n = int(seconds * RATE)
    rnd = random.Random(9)
    out, phase, hiss = [], 0.0, 0.0
    for i in range(n):
        t = i / RATE
        # Sweeps up and down, catching a faint carrier at two points.
        f = 600 + 500 * math.sin(2 * math.pi * 1.3 * t)
        phase += 2 * math.pi * f / RATE
        hiss += 0.5 * (rnd.uniform(-1, 1) - hiss)
        carrier = math.exp(-((t - 0.25) / 0.05) ** 2) + math.exp(-((t - 0.65) / 0.05) ** 2)
        v = 0.35 * hiss + (0.25 + carrier) * math.sin(phase)
        out.append(v * envelope(i, n, 0.03, 0.12))
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    write("bleep7.wav", bleep(), 0.45)
    write("build.wav", build(), 0.5)
    write("engine.wav", engine(), 0.4)
    write("engined.wav", engined(), 0.4)
    write("scan1.wav", scan(), 0.3)


if __name__ == "__main__":
    main()
