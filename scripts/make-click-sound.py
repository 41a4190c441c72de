#!/usr/bin/env python3
"""Writes data/bin/tavro.wav, the click that link buttons play: 60 ms of a
decaying 1.8 kHz tone over a short noise burst, 22050 Hz, 16-bit mono PCM.
The output is fixed (seeded noise), so running it again gives the same bytes."""
import math
import random
import struct
import sys
import wave

RATE = 22050
SAMPLES = RATE * 60 // 1000


def click_samples():
    noise = random.Random(7)
    for n in range(SAMPLES):
        t = n / RATE
        envelope = math.exp(-t * 90.0)
        tone = math.sin(2 * math.pi * 1800.0 * t)
        burst = noise.uniform(-1.0, 1.0) * math.exp(-t * 400.0)
        yield int(max(-1.0, min(1.0, 0.6 * tone * envelope + 0.3 * burst)) * 32767)


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "data/bin/tavro.wav"
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", s) for s in click_samples()))


if __name__ == "__main__":
    main()
