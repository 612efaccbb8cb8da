#!/usr/bin/env python3
"""Synthesises the game's small sound effects into content/sounds/ (mono, 16-bit, 22.05 kHz).

Standard library only, and seeded, so running it again writes the same files. Every sound
starts and ends at silence with smooth envelopes, so none of them clicks.

Every sound is brought to one loudness, not one peak: a click and a hum of the same peak are
far apart to the ear. Loudness here is the mean square of the signal weighted as hearing is
(a high-pass at 38 Hz and +4 dB above about 1.7 kHz), over the loudest 400 ms, in dB; a sound
whose peak would pass the ceiling at that level has its peaks rounded off softly. Prints each
sound's length, loudness and peak.
"""

import math
import os
import random
import struct
import wave

RATE = 22050
LOUDNESS = -18.0  # dB of the weighted mean square over the loudest 400 ms
CEILING = 10 ** (-1 / 20)  # -1 dBFS: no peak above it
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


def biquad(samples, b, a):
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in samples:
        y = b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def weighting(rate):
    """The two stages of the hearing weight for `rate`: a shelf of +4 dB above about 1.7 kHz,
    and a high-pass at 38 Hz."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q, vh = 0.7071752369554196, 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    highpass = ([1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, highpass


def loudness(samples):
    """The weighted mean square over the loudest 400 ms (in steps of 100 ms), in dB."""
    shelf, highpass = weighting(RATE)
    w = biquad(biquad(samples, *shelf), *highpass)
    window, hop = int(0.4 * RATE), int(0.1 * RATE)
    w += [0.0] * max(0, window - len(w))
    squares = [v * v for v in w]
    best = max(sum(squares[i:i + window]) for i in range(0, len(w) - window + 1, hop)) / window
    return -0.691 + 10 * math.log10(best or 1e-20)


def rounded(samples, gain):
    """`samples` × `gain`, with peaks past two thirds of the ceiling bent smoothly under it."""
    knee = 2 * CEILING / 3
    out = []
    for s in samples:
        v = s * gain
        m = abs(v)
        if m > knee:
            v = math.copysign(knee + (CEILING - knee) * math.tanh((m - knee) / (CEILING - knee)), v)
        out.append(v)
    return out


def write(name, samples):
    gain = 1.0
    for _ in range(12):
        level = loudness(rounded(samples, gain))
        if abs(level - LOUDNESS) < 0.05:
            break
        gain *= 10 ** ((LOUDNESS - level) / 20)
    out = rounded(samples, gain)
    ints = [int(round(s * 32767)) for s in out]
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", i) for i in ints))
    top = max(abs(i) for i in ints) / 32768 or 1e-9
    print(f"{name + '.wav':18} {len(ints) / RATE:5.2f} s   loudness {loudness([i / 32768 for i in ints]):5.1f} dB"
          f"   peak {20 * math.log10(top):5.1f} dBFS")


def at(start, track):
    """`track` delayed by `start` seconds."""
    return [0.0] * int(start * RATE) + track


def faded(track, attack, release):
    """`track` under a soft rise and fall of its own length."""
    length = len(track) / RATE
    return [s * envelope(i / RATE, length, attack, release) for i, s in enumerate(track)]


def noise(length, rng):
    return [rng.uniform(-1, 1) for _ in range(int(length * RATE))]


def lowpass(samples, cutoff_at):
    """One pole; the cut-off may follow time."""
    out, y = [], 0.0
    for i, x in enumerate(samples):
        k = 1 - math.exp(-2 * math.pi * cutoff_at(i / RATE) / RATE)
        y += k * (x - y)
        out.append(y)
    return out


def bandpass(samples, centre_at, q):
    """A two-pole resonator of unit gain at its centre, which may follow time."""
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for i, x in enumerate(samples):
        w = 2 * math.pi * min(centre_at(i / RATE), 0.45 * RATE) / RATE
        alpha = math.sin(w) / (2 * q)
        a0 = 1 + alpha
        y = (alpha * x - alpha * x2 + 2 * math.cos(w) * y1 - (1 - alpha) * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def voice(length, f0_at, formants_at, amp_at, top=5000.0, tilt=1.0):
    """A buzz at f0 whose harmonics are weighted by resonances (centre, width, gain) that may
    move, as a throat, a beak or a plank shapes a sound. Built from sines, so nothing aliases."""
    out, phase = [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        f0 = f0_at(t)
        phase += 2 * math.pi * f0 / RATE
        formants = formants_at(t)
        s, k = 0.0, 1
        while k * f0 < top:
            f = k * f0
            gain = 0.02 + sum(g / (1 + ((f - c) / w) ** 2) for c, w, g in formants)
            s += gain * k ** -tilt * math.sin(k * phase)
            k += 1
        out.append(amp_at(t) * s)
    return out


def wobble(length, rate, rng):
    """Smooth random wandering in -1..1, changing about `rate` times a second."""
    points = [rng.uniform(-1, 1) for _ in range(int(length * rate) + 2)]
    out = []
    for i in range(int(length * RATE)):
        x = i / RATE * rate
        n = int(x)
        out.append(points[n] + (points[n + 1] - points[n]) * smooth(x - n))
    return out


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


def quack():
    # A nasal buzz whose mouth opens ("qu-a") while the pitch falls; a touch of the half
    # pitch gives the duck its rasp.
    length = 0.34

    def f0(t):
        return 300 + 40 * math.sin(math.pi * min(t / 0.1, 1)) - 100 * smooth(t / length)

    def formants(t):
        x = smooth(t / 0.07)
        return [(500 + 450 * x, 120, 1.0), (1400 + 300 * x, 160, 0.8), (2700, 260, 0.8)]

    rasp, phase = [], 0.0
    for i in range(int(length * RATE)):
        phase += math.pi * f0(i / RATE) / RATE
        rasp.append(1 + 0.25 * math.sin(phase))
    body = voice(length, f0, formants, lambda t: envelope(t, length, 0.015, 0.15) * (0.6 + 0.4 * math.exp(-t * 6)),
                 tilt=0.8)
    return [b * r for b, r in zip(body, rasp)]


def cheep():
    # Four little peeps from a couple of chicks: each jumps up, then slides down.
    rng = random.Random(13)
    tracks = []
    for start in (0.0, 0.12, 0.26, 0.37):
        base, level, plen = rng.uniform(2900, 3400), rng.uniform(0.8, 1.0), 0.075

        def freq(t, b=base):
            x = t / plen
            return b * (1 + 0.12 * smooth(x / 0.25) - 0.35 * smooth((x - 0.2) / 0.8))

        def amp(t, a=level, h=1.0):
            return h * a * envelope(t, plen, 0.008, 0.035)

        tracks.append(at(start, tone(plen, freq, amp)))
        tracks.append(at(start, tone(plen, lambda t, b=base: 2 * freq(t, b), lambda t, a=level: amp(t, a, 0.1))))
    return mix(*tracks)


def boing():
    # A spring: a twangy tone rising in pitch under a fast vibrato that dies away; the upper
    # harmonics fade first.
    length = 0.7

    def freq(t):
        return (180 + 120 * smooth(t / length)) * (1 + 0.3 * math.exp(-t * 4.5) * math.sin(2 * math.pi * 16 * t))

    tracks = [
        tone(length, lambda t, k=k: k * freq(t),
             lambda t, k=k, a=a: a * math.exp(-t * (2.5 + 1.5 * k)) * envelope(t, length, 0.006, 0.15))
        for k, a in [(1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15)]
    ]
    return mix(*tracks)


def thump():
    # A rubber ball kicked: a short drop in pitch, its hollow ring and the soft puff of
    # contact. Kept above the lowest notes so a small speaker still plays it.
    rng = random.Random(17)
    length = 0.28

    def body(t):
        return 150 + 150 * math.exp(-t * 30)

    def env(t, decay):
        return envelope(t, length, 0.006, 0.08) * math.exp(-t * decay)

    low = tone(length, body, lambda t: env(t, 16))
    over = tone(length, lambda t: 2 * body(t), lambda t: 0.5 * env(t, 28))
    ring = tone(length, lambda t: 420, lambda t: 0.4 * env(t, 35))
    puff = [s * 0.8 * env(i / RATE, 70) for i, s in enumerate(lowpass(noise(length, rng), lambda t: 1800))]
    return mix(low, over, ring, puff)


def creak():
    # A swing's two creaks, forth and back: a slow, slightly irregular buzz through the
    # resonances of a plank, kept low and soft so it sounds old and friendly.
    rng = random.Random(19)
    tracks = []
    for start, clen, low, high, level in [(0.0, 0.4, 110, 160, 1.0), (0.5, 0.4, 145, 100, 0.7)]:
        jitter = wobble(clen, 60, rng)
        sway = wobble(clen, 12, rng)
        grit = wobble(clen, 90, rng)

        def f0(t, low=low, high=high, clen=clen, j=jitter):
            return (low + (high - low) * smooth(t / clen)) * (1 + 0.1 * j[min(int(t * RATE), len(j) - 1)])

        def amp(t, clen=clen, level=level, w=sway, g=grit):
            n = min(int(t * RATE), len(w) - 1)
            return level * envelope(t, clen, 0.08, 0.15) * (0.75 + 0.25 * w[n]) * (0.8 + 0.2 * g[n])

        planks = [(650, 90, 1.0), (1150, 120, 0.7), (1900, 180, 0.35)]
        tracks.append(at(start, voice(clen, f0, lambda t: planks, amp, top=3500, tilt=0.5)))
    return mix(*tracks)


def purr():
    # A breath out and a breath in, each a soft low rumble pulsing about 25 times a second.
    rng = random.Random(23)
    tracks = []
    for start, blen, rate, level in [(0.0, 0.55, 26, 1.0), (0.6, 0.4, 23, 0.7)]:
        rumble = lowpass(bandpass(noise(blen, rng), lambda t: 280, 0.7), lambda t: 900)
        out, phase = [], 0.0
        for i, r in enumerate(rumble):
            t = i / RATE
            phase += rate / RATE
            pulse = math.sin(math.pi * (phase % 1.0)) ** 4
            murmur = 0.08 * math.sin(2 * math.pi * 4 * rate * t)
            out.append(level * envelope(t, blen, 0.08, 0.12) * pulse * (r + murmur))
        tracks.append(at(start, out))
    return mix(*tracks)


def scrape():
    # Two scoops in sand: dense clouds of tiny grains over a soft hiss, the second shorter.
    rng = random.Random(29)
    length = 0.7
    grains = [0.0] * int(length * RATE)
    bed = lowpass(noise(length, rng), lambda t: 1500)
    shape = [0.0] * len(grains)
    for start, slen, density, level in [(0.01, 0.32, 900, 1.0), (0.39, 0.26, 700, 0.7)]:
        for i in range(int(start * RATE), int((start + slen) * RATE)):
            shape[i] = level * max(math.sin(math.pi * (i / RATE - start) / slen), 0.0) ** 0.7
        for _ in range(int(density * slen)):
            t = start + rng.uniform(0, slen)
            g = shape[int(t * RATE)] * rng.uniform(0.3, 1.0)
            glen = int(rng.uniform(0.002, 0.006) * RATE)
            first = int(t * RATE)
            for n in range(min(glen, len(grains) - first)):
                grains[first + n] += g * smooth(2 * n / glen) * smooth(2 * (glen - n) / glen) * rng.uniform(-1, 1)
    sand = lowpass(bandpass(grains, lambda t: 1800, 0.8), lambda t: 4000)
    return faded([a + 0.3 * s * b for a, s, b in zip(sand, shape, bed)], 0.01, 0.05)


def swish():
    # A curtain drawn: the rush of cloth swelling and settling, and its rings ticking along
    # the rail as it slows.
    rng = random.Random(31)
    length = 0.6
    cloth = lowpass(bandpass(noise(length, rng), lambda t: 1200 + 1400 * math.sin(math.pi * t / length) ** 2, 0.7),
                    lambda t: 4500)
    cloth = [s * smooth(i / RATE / (0.25 * length)) * smooth((length - i / RATE) / (0.75 * length))
             for i, s in enumerate(cloth)]
    ticks, t, gap = [], 0.05, 0.05
    while t < length - 0.12:
        f, tlen = rng.uniform(1300, 1600), 0.03
        ticks.append(at(t, tone(tlen, lambda _, f=f: f,
                                lambda u, tlen=tlen: 0.12 * envelope(u, tlen, 0.002, 0.02) * math.exp(-u * 90))))
        t, gap = t + gap, gap * 1.2
    return mix(cloth, *ticks)


def tada():
    # A shimmer of tiny glints and a bright arpeggio up a major chord, its top note ringing
    # on while the sparkle settles.
    rng = random.Random(37)
    length = 1.2
    tracks = []
    for n, f in enumerate([523.25, 659.25, 783.99, 1046.5]):
        start = 0.12 + n * 0.07
        decay = 2.5 if n == 3 else 4.0
        for k, a in [(1, 1.0), (2, 0.25), (3, 0.08)]:
            tracks.append(at(start, tone(length - start, lambda t, f=f, k=k: k * f,
                                         lambda t, a=a, d=decay: a * smooth(t / 0.005) * math.exp(-t * d))))
    glints = [(n * 0.012, 2200 * 2 ** (n / 10), 0.25) for n in range(14)]  # climbing
    glints += [(rng.uniform(0.2, 1.0), rng.uniform(3000, 5000), 0.1) for _ in range(26)]  # scattered
    for start, f, level in glints:
        glen = rng.uniform(0.04, 0.08)
        tracks.append(at(start, tone(glen, lambda t, f=f: f,
                                     lambda t, g=glen, v=level: v * envelope(t, g, 0.005, 0.03))))
    return faded(mix(*tracks)[: int(length * RATE)], 0.003, 0.3)


def plop():
    # A drop into water: a tap, then the little cavity's note rising as it closes, and a
    # smaller bubble after it.
    rng = random.Random(41)
    length = 0.28
    tap = [s * 0.3 * envelope(i / RATE, 0.015, 0.003, 0.01) for i, s in
           enumerate(lowpass(noise(0.015, rng), lambda t: 1500))]
    main = tone(length, lambda t: 250 + 500 * smooth(t / 0.06),
                lambda t: envelope(t, length, 0.005, 0.06) * math.exp(-t * 18))
    after = at(0.09, tone(0.08, lambda t: 1000 + 400 * smooth(t / 0.04),
                          lambda t: 0.3 * envelope(t, 0.08, 0.004, 0.04)))
    return mix(tap, main, after)


def jet(length, seed, bands, top, droplets, pitch, gush):
    """A water jet: bands of hiss (centre, q, level) under a soft top, swaying irregularly,
    with droplets that plink rising in pitch; `gush` swells its first moments."""
    rng = random.Random(seed)
    spray = wobble(length, 25, rng)
    hiss = lowpass(mix(*[[level * s for s in bandpass(noise(length, rng), lambda t, c=c: c, q)]
                         for c, q, level in bands]), lambda t: top)
    hiss = [h * (0.8 + 0.2 * w) * (1 + gush * math.exp(-((i / RATE - 0.12) / 0.08) ** 2))
            for i, (h, w) in enumerate(zip(hiss, spray))]
    drops = []
    for _ in range(droplets):
        start, f, dlen = rng.uniform(0.05, length - 0.1), rng.uniform(*pitch), rng.uniform(0.02, 0.035)
        drops.append(at(start, tone(dlen, lambda t, f=f, d=dlen: f * (1 + 0.6 * t / d),
                                    lambda t, d=dlen: rng.uniform(0.15, 0.3) * envelope(t, d, 0.004, 0.015))))
    return faded(mix(hiss, *drops)[: int(length * RATE)], 0.04, 0.25 * length)


def splash_small():
    # A light jet: a thin high spray with a few bright droplets.
    return jet(0.55, 43, [(3500, 0.9, 1.0), (1500, 1.0, 0.5)], 6000, 12, (1500, 3000), 0.0)


def splash_big():
    # A strong jet: a deep, full rush that gushes at first, with many heavier droplets.
    rng = random.Random(47)
    length = 0.95
    rumble = [0.6 * s for s in lowpass(lowpass(noise(length, rng), lambda t: 300), lambda t: 300)]
    rush = jet(length, 53, [(900, 0.8, 1.0), (2500, 0.7, 0.6)], 3500, 25, (700, 1800), 0.8)
    return mix(rush, faded(rumble, 0.04, 0.35))


def achoo():
    # "Ah... ah... choo!": two breathy rising "ah"s, a soft hiss, and an "oo" whose pitch
    # drops like a little sigh. High and light, so it is funny, never gross.
    rng = random.Random(59)
    ah = [(800, 100, 1.0), (1250, 120, 0.6), (2600, 200, 0.2)]
    oo = [(380, 80, 1.0), (900, 120, 0.4), (2400, 200, 0.1)]
    tracks = []
    for start, alen, low, high, level in [(0.02, 0.18, 330, 400, 0.6), (0.28, 0.24, 360, 470, 0.8)]:
        tracks.append(at(start, voice(alen, lambda t, l=low, h=high, n=alen: l + (h - l) * smooth(t / n),
                                      lambda t: ah, lambda t, n=alen, v=level: v * envelope(t, n, 0.04, 0.08))))
        breath = bandpass(noise(alen, rng), lambda t: 1200, 1.0)
        tracks.append(at(start, [0.3 * level * b * envelope(i / RATE, alen, 0.03, 0.1)
                                 for i, b in enumerate(breath)]))
    hiss = bandpass(noise(0.1, rng), lambda t: 2800, 1.0)
    tracks.append(at(0.6, [0.9 * h * envelope(i / RATE, 0.1, 0.01, 0.06) for i, h in enumerate(hiss)]))
    olen = 0.39
    tracks.append(at(0.63, voice(olen, lambda t: 560 - 350 * smooth(t / olen), lambda t: oo,
                                 lambda t: envelope(t, olen, 0.02, 0.2))))
    return mix(*tracks)


def wind():
    # A gust that lifts a kite: a low rush whose band rises and falls with the gust, a faint
    # whistle in the string and the flutter of the sail while the gust is strongest.
    rng = random.Random(61)
    length = 1.15
    gust = wobble(length, 3, rng)

    def strength(t):
        return math.sin(math.pi * t / length) ** 2 * (0.85 + 0.15 * gust[min(int(t * RATE), len(gust) - 1)])

    rush = lowpass(lowpass(bandpass(noise(length, rng), lambda t: 500 + 500 * strength(t), 0.8),
                           lambda t: 1000 + 1000 * strength(t)), lambda t: 2500)
    whistle = bandpass(noise(length, rng), lambda t: 900 + 400 * strength(t), 15)
    out = []
    for i, (r, w) in enumerate(zip(rush, whistle)):
        t = i / RATE
        flutter = 1 + 0.25 * math.sin(2 * math.pi * 11 * t) * strength(t)
        swell = smooth(t / length / 0.35) * smooth((1 - t / length) / 0.5)
        out.append((r + 0.8 * w * strength(t)) * flutter * swell)
    return out


def chime():
    # A flower opens: two soft, sweet notes a fifth apart, each partial paired with a twin a
    # hair sharper so they shimmer as they ring, and a faint high note blooming over them.
    length = 1.2
    tracks = []
    for start, f in [(0.0, 783.99), (0.16, 1174.66)]:
        for k, a in [(1, 1.0), (2, 0.3), (3, 0.12)]:
            for twin in (0.0, 1.8):
                tracks.append(at(start, tone(length - start, lambda t, f=f, k=k, d=twin: k * f + d,
                                             lambda t, a=a: 0.5 * a * smooth(t / 0.008) * math.exp(-t * 2.8))))
    tracks.append(at(0.3, tone(length - 0.3, lambda t: 1567.98,
                               lambda t: 0.2 * smooth(t / 0.1) * math.exp(-t * 3))))
    return faded(mix(*tracks), 0.003, 0.3)


def slide():
    # A slide whistle, "wheee": a breathy, round tone gliding up, then down, never resting on
    # one pitch, with a wide vibrato that grows as it goes and soft overtones (a bare high
    # sine is shrill).
    rng = random.Random(67)
    length = 1.0

    def freq(t):
        glide = 360 + 520 * smooth(t / 0.5) - 420 * smooth((t - 0.5) / 0.5)
        return glide * (1 + (0.015 + 0.03 * min(t / 0.6, 1)) * math.sin(2 * math.pi * 6 * t))

    def amp(t):
        return envelope(t, length, 0.06, 0.2) * (0.8 + 0.2 * math.sin(math.pi * min(t / 0.6, 1)))

    tracks = [tone(length, lambda t, k=k: k * freq(t), lambda t, a=a: a * amp(t))
              for k, a in [(1, 1.0), (2, 0.3), (3, 0.12), (4, 0.04)]]
    breath = bandpass(noise(length, rng), freq, 6)
    tracks.append([0.25 * b * amp(i / RATE) for i, b in enumerate(breath)])
    return mix(*tracks)


def paddle():
    # A paddle wheel turning: three strokes, each a plunk as the blade goes in, a splash and
    # a few drops, over the churn of the water.
    rng = random.Random(71)
    length = 1.15
    tracks = [faded([0.15 * s for s in lowpass(noise(length, rng), lambda t: 600)], 0.1, 0.2)]
    for start in (0.02, 0.38, 0.74):
        slen = 0.28
        centre = rng.uniform(1000, 1250)
        splash = lowpass(bandpass(noise(slen, rng), lambda t, c=centre: c, 0.7), lambda t: 3500)
        tracks.append(at(start, [s * envelope(i / RATE, slen, 0.015, 0.1) * math.exp(-i / RATE * 14)
                                 for i, s in enumerate(splash)]))
        tracks.append(at(start, tone(0.12, lambda t: 180 + 240 * smooth(t / 0.04),
                                     lambda t: 0.5 * envelope(t, 0.12, 0.004, 0.05) * math.exp(-t * 30))))
        for _ in range(3):
            d, f = start + rng.uniform(0.08, 0.25), rng.uniform(900, 1600)
            tracks.append(at(d, tone(0.03, lambda t, f=f: f * (1 + 0.6 * t / 0.03),
                                     lambda t: 0.2 * envelope(t, 0.03, 0.004, 0.015))))
    return faded(mix(*tracks)[: int(length * RATE)], 0.005, 0.1)


def bling():
    # "Here's something to play with": a little rising bloop, then two bright bell notes a
    # fourth apart, the higher one last, ringing out quickly.
    length = 0.6
    bloop = tone(0.12, lambda t: 520 + 680 * smooth(t / 0.12), lambda t: 0.55 * envelope(t, 0.12, 0.005, 0.05))
    tracks = [bloop]
    for start, f in [(0.08, 1318.51), (0.19, 1760.0)]:
        for k, a, d in [(1, 1.0, 7.0), (2.76, 0.22, 13.0), (5.4, 0.06, 20.0)]:
            tracks.append(at(start, tone(length - start, lambda t, f=f, k=k: k * f,
                                         lambda t, a=a, d=d: 0.6 * a * smooth(t / 0.004) * math.exp(-t * d))))
    return faded(mix(*tracks), 0.003, 0.15)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in [("pop", pop), ("chirp", chirp), ("ding", ding), ("whoosh", whoosh),
                       ("splash", splash), ("twinkle", twinkle), ("quack", quack), ("cheep", cheep),
                       ("boing", boing), ("thump", thump), ("creak", creak), ("purr", purr),
                       ("scrape", scrape), ("swish", swish), ("tada", tada), ("plop", plop),
                       ("splash_small", splash_small), ("splash_big", splash_big), ("achoo", achoo),
                       ("wind", wind), ("chime", chime), ("slide", slide), ("paddle", paddle),
                       ("bling", bling)]:
        write(name, make())


if __name__ == "__main__":
    main()
