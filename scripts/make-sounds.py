#!/usr/bin/env python3
"""Synthesises the game's small sound effects into content/sounds/ (mono, 16-bit, 22.05 kHz).

Standard library only, and seeded, so running it again writes the same files. Every sound
starts and ends at silence with smooth envelopes, so none of them clicks.
"""

import math
import os
import random
import struct
import wave

RATE = 22050
PEAK = 0.5  # -6 dBFS: friendly, and room to spare
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sounds")


def smooth(x):
    """0..1 to 0..1 along a raised cosine."""
    x = min(max(x, 0.0), 1.0)
    return 0.5 - 0.5 * math.cos(math.pi * x)


def envelope(t, length, attack, release):
    """Soft rise over `attack`, soft fall over the last `release` seconds."""
    return smooth(t / attack) * smooth((length - t) / release)


def tone(length, freq_at, amp_at):
    """A sine whose frequency and amplitude follow functions of time (phase kept continuous)."""
    out, phase = [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        phase += 2 * math.pi * freq_at(t) / RATE
        out.append(amp_at(t) * math.sin(phase))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def write(name, samples):
    peak = max(abs(s) for s in samples) or 1.0
    frames = b"".join(struct.pack("<h", int(round(s / peak * PEAK * 32767))) for s in samples)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def pop():
    # A bubble: a quick drop in pitch under a fast, soft decay.
    length = 0.14
    return tone(length, lambda t: 280 + 520 * math.exp(-t * 40),
                lambda t: envelope(t, length, 0.004, 0.05) * math.exp(-t * 18))


def chirp():
    # Two little rising tweets, the second a touch higher, with a flutter.
    def tweet(start, low, high, length=0.09):
        def freq(t):
            x = (t - start) / length
            return low + (high - low) * smooth(x) + 60 * math.sin(2 * math.pi * 38 * t)

        def amp(t):
            return envelope(t - start, length, 0.012, 0.04) if start <= t <= start + length else 0.0

        return tone(start + length, freq, amp)

    return mix(tweet(0.0, 2000, 3000), tweet(0.13, 2300, 3400))


def ding():
    # A small bell: a few inharmonic partials, the high ones dying first.
    length = 0.9
    partials = [(1046.5, 1.0, 4.0), (2.76 * 1046.5, 0.35, 7.0), (5.40 * 1046.5, 0.12, 11.0)]
    tracks = [
        tone(length, lambda t, f=f: f, lambda t, a=a, d=d: a * math.exp(-t * d) * envelope(t, length, 0.003, 0.2))
        for f, a, d in partials
    ]
    return mix(*tracks)


def whoosh():
    # Noise through a low-pass whose cut-off sweeps up and back, swelling and fading.
    rng = random.Random(7)
    length, out, y = 0.55, [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        x = t / length
        cutoff = 300 + 2200 * math.sin(math.pi * x) ** 2
        k = 1 - math.exp(-2 * math.pi * cutoff / RATE)
        y += k * (rng.uniform(-1, 1) - y)
        out.append(y * smooth(x / 0.45) * smooth((1 - x) / 0.55))
    return out


def splash():
    # A soft burst of filtered noise, then a few bubbles rising in pitch.
    rng = random.Random(11)
    length, burst, y = 0.7, [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        k = 1 - math.exp(-2 * math.pi * (1800 * math.exp(-t * 5) + 250) / RATE)
        y += k * (rng.uniform(-1, 1) - y)
        burst.append(y * envelope(t, length, 0.01, 0.3) * math.exp(-t * 6))
    bubbles = []
    for n in range(5):
        start = 0.08 + n * 0.09 + rng.uniform(0, 0.03)
        base = rng.uniform(500, 900)
        blen = 0.07
        bubbles.append([0.0] * int(start * RATE) + tone(
            blen, lambda t, b=base: b * (1 + 1.5 * t / blen),
            lambda t, s=0.35 - 0.05 * n: s * envelope(t, blen, 0.008, 0.04)))
    return mix(burst, *bubbles)


def twinkle():
    # Four soft high notes going up, each ringing into the next: a sparkle.
    notes = [1568.0, 1975.5, 2349.3, 3136.0]
    tracks = []
    for n, f in enumerate(notes):
        start, nlen = n * 0.07, 0.35
        tracks.append([0.0] * int(start * RATE) + tone(
            nlen, lambda t, f=f: f, lambda t: envelope(t, nlen, 0.006, 0.2) * math.exp(-t * 9)))
    return mix(*tracks)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in [("pop", pop), ("chirp", chirp), ("ding", ding), ("whoosh", whoosh),
                       ("splash", splash), ("twinkle", twinkle)]:
        write(name, make())


if __name__ == "__main__":
    main()
