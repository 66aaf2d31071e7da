#!/usr/bin/env python3
"""Synthesises the game's sounds: a looping background tune from assets/sounds/tune.json, a
button click and a cat's mew. Mono 16-bit WAV at 22050 Hz."""
import argparse
import json
import math
import os
import random
import struct
import wave

RATE = 22050


def midi_hz(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def add_note(buf, start, dur, hz, amp, kind):
    """Adds one note into buf; samples past the end wrap to the start, so the loop is
    seamless."""
    n = len(buf)
    length = int((dur + (0.9 if kind != "bass" else 0.3)) * RATE)
    s0 = int(start * RATE)
    w = 2 * math.pi * hz / RATE
    for i in range(length):
        t = i / RATE
        if kind == "bell":
            env = min(1.0, t / 0.008) * math.exp(-t * 3.2)
            v = math.sin(w * i) + 0.35 * math.sin(2 * w * i) * math.exp(-t * 6) + \
                0.12 * math.sin(3.01 * w * i) * math.exp(-t * 9)
        elif kind == "pad":
            env = min(1.0, t / 0.05) * math.exp(-t * 1.6)
            v = math.sin(w * i) + 0.2 * math.sin(2 * w * i)
        else:
            env = min(1.0, t / 0.01) * math.exp(-t * 2.5)
            if t > dur:
                env *= max(0.0, 1 - (t - dur) / 0.3)
            v = math.sin(w * i) + 0.25 * math.sin(2 * w * i)
        buf[(s0 + i) % n] += amp * env * v


def tune(song):
    beat = 60.0 / song["bpm"]
    bar = beat * song["beats_per_bar"]
    total = bar * len(song["chords"])
    buf = [0.0] * int(round(total * RATE))
    for b, ch in enumerate(song["chords"]):
        notes = song["chord_notes"][ch]
        add_note(buf, b * bar, bar * 0.9, midi_hz(notes[0] - 12), 0.22, "bass")
        add_note(buf, b * bar + 2 * beat, bar * 0.4, midi_hz(notes[0] - 12), 0.14, "bass")
        for k in range(8):
            add_note(buf, b * bar + k * beat / 2, beat / 2, midi_hz(notes[k % 3] + 12 *
                                                                    (k // 3 % 2)), 0.06, "pad")
    t = 0.0
    for note, beats in song["melody"]:
        if note:
            add_note(buf, t, beats * beat, midi_hz(note), 0.2, "bell")
        t += beats * beat
    peak = max(abs(v) for v in buf) or 1.0
    return [v / peak * 0.6 for v in buf]


def click():
    n = int(0.07 * RATE)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        hz = 1500 - 900 * (t / 0.07)
        ph += 2 * math.pi * hz / RATE
        out.append(0.7 * math.exp(-t * 60) * math.sin(ph) * min(1.0, t / 0.002))
    return out


def mew():
    rnd = random.Random(7)
    dur = 0.62
    n = int(dur * RATE)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        u = t / dur
        f0 = 520 + 380 * math.sin(math.pi * min(1.0, u * 1.4)) - 160 * max(0.0, u - 0.6)
        ph += 2 * math.pi * f0 / RATE
        # vowel from "m-ee" to "ow": formant centre glides down
        fc = 2200 - 1400 * u
        v = 0.0
        for h in range(1, 12):
            fh = f0 * h
            gain = math.exp(-((fh - fc) / 700) ** 2) + 0.6 * math.exp(-((fh - 700) / 300) ** 2)
            v += gain * math.sin(ph * h) / h ** 0.3
        env = min(1.0, t / 0.04) * (1 - u) ** 1.5 * (0.85 + 0.15 * math.sin(t * 38))
        v += 0.02 * (rnd.random() - 0.5)
        out.append(env * v)
    peak = max(abs(v) for v in out) or 1.0
    return [v / peak * 0.8 for v in out]


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767))
                               for v in samples))
    os.replace(tmp, path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tune", required=True)
    ap.add_argument("--out", required=True, help="folder for bgm.wav, click.wav, cat.wav")
    args = ap.parse_args()
    with open(args.tune) as f:
        song = json.load(f)
    write_wav(os.path.join(args.out, "bgm.wav"), tune(song))
    write_wav(os.path.join(args.out, "click.wav"), click())
    write_wav(os.path.join(args.out, "cat.wav"), mew())


if __name__ == "__main__":
    main()
