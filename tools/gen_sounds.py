#!/usr/bin/env python3
"""Synthesises every sound clip and the two music loops (22050 Hz, 16-bit mono WAV).

Run: python3 tools/gen_sounds.py
Deterministic: noise comes from a seeded generator.
"""

import math
import os
import random
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from gen_catalogue import RARITY_KEYS  # noqa: E402

RATE = 22050
SOUNDS = os.path.normpath(os.path.join(HERE, "..", "assets", "sounds"))
TAU = 2 * math.pi


def note_hz(name):
    """'A4', 'C#5', 'Eb3' to a frequency."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = names[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        n += 1
        rest = rest[1:]
    elif rest[0] == "b":
        n -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((n + (octave - 4) * 12) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add(buf, clip, at, gain=1.0, wrap=False):
    start = int(at * RATE)
    n = len(buf)
    for i, v in enumerate(clip):
        j = start + i
        if wrap:
            j %= n
        elif j >= n:
            break
        buf[j] += v * gain


def envelope(n, attack, decay_rate, release=0.01):
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        e = i / a if i < a else math.exp(-(i - a) / RATE * decay_rate)
        if i > n - r:
            e *= (n - i) / r
        out.append(e)
    return out


def tone(freq, seconds, harmonics=((1, 1.0),), attack=0.005, decay=6.0, vibrato=0.0, glide=0.0):
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    phase = [0.0] * len(harmonics)
    for i in range(n):
        t = i / RATE
        f = freq * (1 + glide * t) * (1 + vibrato * math.sin(TAU * 5.5 * t))
        s = 0.0
        for k, (mult, amp) in enumerate(harmonics):
            phase[k] += TAU * f * mult / RATE
            s += amp * math.sin(phase[k])
        out.append(s * env[i])
    return out


def noise(seconds, rng, cutoff=0.3, decay=20.0, attack=0.001):
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    y = 0.0
    for i in range(n):
        y += cutoff * (rng.uniform(-1, 1) - y)
        out.append(y * env[i])
    return out


def highpass(clip, amount=0.9):
    out = []
    prev_x = prev_y = 0.0
    for x in clip:
        y = amount * (prev_y + x - prev_x)
        out.append(y)
        prev_x, prev_y = x, y
    return out


def normalise(clip, peak):
    m = max((abs(v) for v in clip), default=0.0) or 1.0
    return [v * peak / m for v in clip]


def write(name, clip, peak=0.7):
    os.makedirs(SOUNDS, exist_ok=True)
    clip = normalise(clip, peak)
    with wave.open(os.path.join(SOUNDS, f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in clip))


BELL = ((1, 1.0), (2.0, 0.35), (3.01, 0.15), (4.2, 0.08))
PLUCK = ((1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12))
SOFT = ((1, 1.0), (2, 0.15))


# ---------------------------------------------------------------- short clips

def short_clips(rng):
    click = tone(1900, 0.045, SOFT, attack=0.001, decay=90)
    add(click, highpass(noise(0.02, rng, 0.6, 180)), 0, 0.5)
    write("click", click, 0.55)

    tick = tone(3200, 0.022, ((1, 1.0), (1.5, 0.3)), attack=0.0005, decay=220)
    add(tick, highpass(noise(0.012, rng, 0.8, 300)), 0, 0.6)
    write("tick", tick, 0.45)

    drop = silence(0.45)
    add(drop, tone(110, 0.4, ((1, 1), (2, 0.3)), attack=0.002, decay=12, glide=-0.9), 0)
    add(drop, noise(0.3, rng, 0.15, 14), 0, 0.6)
    for k, at in enumerate((0.05, 0.11, 0.16)):
        add(drop, highpass(noise(0.05, rng, 0.5, 60)), at, 0.4 / (k + 1))
    write("case_drop", drop, 0.7)

    inspect = silence(0.6)
    add(inspect, highpass(noise(0.5, rng, 0.9, 7, attack=0.05)), 0, 0.35)
    for f in (2637, 3520, 4186):
        add(inspect, tone(f, 0.5, BELL, attack=0.01, decay=8), 0.04, 0.25)
    write("inspect", inspect, 0.55)

    money = silence(0.7)
    for at, f in ((0, "E6"), (0.07, "G6"), (0.14, "C7"), (0.2, "E7")):
        add(money, tone(note_hz(f), 0.45, BELL, attack=0.002, decay=9), at, 0.5)
    add(money, highpass(noise(0.1, rng, 0.9, 40)), 0, 0.2)
    write("money", money, 0.6)

    won = silence(1.0)
    for at, f in ((0, "C5"), (0.1, "E5"), (0.2, "G5"), (0.3, "C6")):
        add(won, tone(note_hz(f), 0.6, PLUCK, attack=0.004, decay=5), at, 0.6)
    add(won, tone(note_hz("C6"), 0.5, BELL, attack=0.02, decay=4), 0.42, 0.4)
    write("won", won, 0.65)

    lost = silence(1.0)
    for at, f in ((0, "G4"), (0.16, "Eb4"), (0.34, "C4")):
        add(lost, tone(note_hz(f), 0.55, ((1, 1), (3, 0.3), (5, 0.1)), attack=0.01, decay=4, glide=-0.05), at, 0.6)
    write("lost", lost, 0.55)

    note = silence(0.55)
    add(note, tone(note_hz("E6"), 0.3, BELL, attack=0.003, decay=10), 0, 0.6)
    add(note, tone(note_hz("B6"), 0.35, BELL, attack=0.003, decay=9), 0.12, 0.6)
    write("notification", note, 0.55)

    alert = silence(0.4)
    for at in (0, 0.18):
        add(alert, tone(880, 0.13, ((1, 1), (3, 0.2)), attack=0.004, decay=12), at, 0.6)
    write("alert", alert, 0.55)

    rank = silence(1.8)
    for at, f in ((0, "G4"), (0.12, "C5"), (0.24, "E5"), (0.36, "G5")):
        add(rank, tone(note_hz(f), 0.4, PLUCK, attack=0.004, decay=6), at, 0.5)
    for f in ("C5", "E5", "G5", "C6"):
        add(rank, tone(note_hz(f), 1.3, ((1, 1), (2, 0.4), (3, 0.2)), attack=0.03, decay=2.2, vibrato=0.004), 0.5, 0.35)
    for k in range(10):
        add(rank, tone(note_hz("C7") * (1 + 0.06 * (k % 4)), 0.2, BELL, attack=0.002, decay=20), 0.55 + k * 0.08, 0.18)
    write("rank_up", rank, 0.7)


def rarity_clips(rng):
    # excitement rises with the rarity: more notes, higher, longer, with a shimmer at the top
    scales = [["C5"], ["C5", "E5"], ["C5", "E5", "G5"], ["D5", "F#5", "A5", "D6"], ["E5", "G#5", "B5", "E6"],
              ["F5", "A5", "C6", "F6", "A6"], ["G5", "B5", "D6", "G6", "B6"], ["A5", "C#6", "E6", "A6", "C#7", "E7"]]
    for r, notes in enumerate(scales):
        length = 0.45 + 0.2 * r
        clip = silence(length + 0.3)
        gap = 0.09 - 0.004 * r
        for k, n in enumerate(notes):
            add(clip, tone(note_hz(n), 0.45, PLUCK, attack=0.003, decay=7 - 0.4 * r), k * gap, 0.5)
        if r >= 3:
            end = len(notes) * gap
            for n in notes[-3:]:
                add(clip, tone(note_hz(n), 0.3 + 0.15 * r, BELL, attack=0.02, decay=3.5 - 0.25 * r,
                               vibrato=0.003), end, 0.25)
        if r >= 5:
            for k in range(6 + 3 * (r - 5)):
                f = note_hz(notes[-1]) * 2 * (1 + 0.12 * rng.random())
                add(clip, tone(f, 0.18, BELL, attack=0.002, decay=22), len(notes) * gap + k * 0.06, 0.14)
            add(clip, highpass(noise(0.6, rng, 0.9, 5, attack=0.1)), len(notes) * gap, 0.06)
        write(f"rarity_{RARITY_KEYS[r]}", clip, 0.45 + 0.04 * r)


# ---------------------------------------------------------------- music loops

def pad(freqs, seconds):
    n = int(seconds * RATE)
    out = [0.0] * n
    a = int(0.4 * RATE)
    for f in freqs:
        for detune in (0.997, 1.003):
            ph = 0.0
            step = TAU * f * detune / RATE
            for i in range(n):
                ph += step
                e = min(1.0, i / a, (n - i) / a)
                out[i] += e * (math.sin(ph) + 0.25 * math.sin(2 * ph)) * 0.5
    return out


def music(name, bpm, bars, chords, arp_pattern, bass_octave, lead, rng):
    beat = 60.0 / bpm
    bar = 4 * beat
    total = bars * bar
    buf = silence(total)
    for b in range(bars):
        chord = chords[b % len(chords)]
        t0 = b * bar
        freqs = [note_hz(n) for n in chord]
        add(buf, pad(freqs, bar + 0.3), t0, 0.16, wrap=True)
        root = note_hz(chord[0][0:-1] + str(bass_octave)) if chord[0][1] not in "#b" else \
            note_hz(chord[0][0:2] + str(bass_octave))
        for k in (0, 2, 2.5):
            add(buf, tone(root, beat * 0.9, ((1, 1), (2, 0.3)), attack=0.01, decay=3), t0 + k * beat, 0.35,
                wrap=True)
        for k, idx in enumerate(arp_pattern):
            f = freqs[idx % len(freqs)] * (2 if idx >= len(freqs) else 1)
            add(buf, tone(f * 2, beat * 0.6, PLUCK, attack=0.003, decay=8), t0 + k * beat / 2, 0.16, wrap=True)
        for k in range(8):
            add(buf, highpass(noise(0.05, rng, 0.9, 70)), t0 + k * beat / 2, 0.05 if k % 2 else 0.08, wrap=True)
        add(buf, tone(60, 0.25, SOFT, attack=0.002, decay=16, glide=-0.6), t0, 0.4, wrap=True)
        add(buf, tone(60, 0.25, SOFT, attack=0.002, decay=16, glide=-0.6), t0 + 2 * beat, 0.3, wrap=True)
    for at, n, length in lead:
        add(buf, tone(note_hz(n), length * beat, ((1, 1), (2, 0.2), (3, 0.05)), attack=0.03, decay=1.6,
                      vibrato=0.004), at * beat, 0.18, wrap=True)
    write(name, buf, 0.32)


def music_tracks(rng):
    # "Harbour Lights": calm, 96 bpm, 12 bars = 30 s
    chords = [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C4", "E4", "G4"], ["G3", "B3", "D4"]]
    lead = []
    melody = ["E5", "D5", "C5", "A4", "C5", "D5", "E5", "G5", "A5", "G5", "E5", "D5"]
    for b in range(12):
        if b % 4 in (1, 3):
            n = melody[b]
            lead.append((b * 4 + 0.0, n, 1.5))
            lead.append((b * 4 + 2.0, melody[(b + 5) % 12], 1.8))
    music("music_harbour_lights", 96, 12, chords, [0, 1, 2, 3, 2, 1, 0, 2], 2, lead, rng)
    # "Night Shift": a pulse in D minor, 120 bpm, 16 bars = 32 s
    chords = [["D4", "F4", "A4"], ["Bb3", "D4", "F4"], ["F3", "A3", "C4"], ["C4", "E4", "G4"]]
    lead = []
    line = ["A5", "F5", "D5", "F5", "G5", "E5", "C5", "E5"]
    for b in range(16):
        if b >= 4 and b % 2 == 0:
            lead.append((b * 4, line[(b // 2) % 8], 2.0))
            lead.append((b * 4 + 2.5, line[(b // 2 + 3) % 8], 1.2))
    music("music_night_shift", 120, 16, chords, [0, 2, 1, 3, 0, 2, 1, 3], 2, lead, rng)


def main():
    rng = random.Random(20261223)
    short_clips(rng)
    rarity_clips(rng)
    music_tracks(rng)
    print("sounds written to", SOUNDS)


if __name__ == "__main__":
    main()
