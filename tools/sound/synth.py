#!/usr/bin/python3
"""Makes every sound effect and both music loops of the game as mono WAV files.

Everything is built from a few soft instruments (bells, a marimba, a kalimba pluck, a
pad, a round bass and light percussion) with plain additive or FM synthesis and
exponential envelopes. The noise generator has a fixed seed, so the same script always
writes the same samples; tools/sound/make_sounds.sh turns the WAVs into MP3 files.

Usage: synth.py OUTPUT_DIR   (writes OUTPUT_DIR/<name>.wav for every sound)
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


def midi(note):
    """'C4', 'F#5', 'Bb3' -> frequency in Hz (A4 = 440)."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semis = names[note[0]]
    rest = note[1:]
    if rest[0] == "#":
        semis, rest = semis + 1, rest[1:]
    elif rest[0] == "b":
        semis, rest = semis - 1, rest[1:]
    number = 12 * (int(rest) + 1) + semis
    return 440.0 * 2.0 ** ((number - 69) / 12.0)


class Track:
    """A mono float buffer that notes are mixed into at a start time."""

    def __init__(self, seconds):
        self.samples = [0.0] * int(seconds * RATE)

    def add(self, start, voice, gain=1.0):
        offset = int(start * RATE)
        buf = self.samples
        if offset + len(voice) > len(buf):
            buf.extend([0.0] * (offset + len(voice) - len(buf)))
        for i, v in enumerate(voice):
            buf[offset + i] += v * gain

    def wrap_to(self, seconds):
        """Folds everything past `seconds` back onto the start, so the loop joins without
        cutting off the notes that ring across its end."""
        length = int(seconds * RATE)
        buf = self.samples
        for i in range(length, len(buf)):
            buf[i % length] += buf[i]
        self.samples = buf[:length] + [0.0] * max(0, length - len(buf))


# ---- envelopes and instruments -------------------------------------------------

def envelope(n, attack, decay_time, release=0.02):
    """Fast linear attack, exponential decay (time constant decay_time), short fade at the end."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        t = i / RATE
        e = i / a if i < a else math.exp(-(t - attack) / decay_time)
        if i > n - r:
            e *= (n - i) / r
        out.append(e)
    return out


def partials(freq, seconds, parts, attack=0.005):
    """Additive voice: parts = [(ratio, amplitude, decay time), ...]."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for ratio, amp, decay in parts:
        f = freq * ratio
        if f > RATE / 2.2:
            continue
        env = envelope(n, attack, decay)
        step = TWO_PI * f / RATE
        for i in range(n):
            out[i] += amp * env[i] * math.sin(step * i)
    return out


def bell(freq, seconds=1.2):
    return partials(freq, seconds, [(1, 0.6, 0.5), (2.0, 0.25, 0.25), (3.0, 0.1, 0.12), (4.2, 0.06, 0.08)], 0.003)


def glock(freq, seconds=0.9):
    return partials(freq, seconds, [(1, 0.7, 0.35), (2.76, 0.2, 0.12), (5.4, 0.08, 0.05)], 0.002)


def marimba(freq, seconds=0.6):
    return partials(freq, seconds, [(1, 0.8, 0.22), (3.9, 0.15, 0.04), (10.0, 0.04, 0.01)], 0.003)


def kalimba(freq, seconds=0.9):
    return partials(freq, seconds, [(1, 0.8, 0.3), (2.0, 0.08, 0.1), (5.9, 0.05, 0.02)], 0.004)


def fm_bell(freq, seconds=1.0, ratio=3.5, index=2.0):
    n = int(seconds * RATE)
    env = envelope(n, 0.003, seconds / 3.0)
    out = []
    for i in range(n):
        t = i / RATE
        mod = index * math.exp(-t * 6.0) * math.sin(TWO_PI * freq * ratio * t)
        out.append(0.6 * env[i] * math.sin(TWO_PI * freq * t + mod))
    return out


def soft_brass(freq, seconds):
    """A mellow horn: a few odd and even harmonics with a slow swell and a short vibrato."""
    n = int(seconds * RATE)
    out = []
    a = int(0.04 * RATE)
    r = int(0.12 * RATE)
    for i in range(n):
        t = i / RATE
        e = min(1.0, i / a) * (min(1.0, (n - i) / r))
        vib = 1.0 + 0.004 * math.sin(TWO_PI * 5.5 * t) * min(1.0, t / 0.2)
        ph = TWO_PI * freq * vib * t
        s = math.sin(ph) + 0.35 * math.sin(2 * ph) + 0.15 * math.sin(3 * ph) + 0.05 * math.sin(4 * ph)
        out.append(0.5 * e * s)
    return out


def pad(freqs, seconds):
    """Slow chord of slightly detuned sines: the quiet bed under the melodies."""
    n = int(seconds * RATE)
    out = [0.0] * n
    a = int(min(0.4, seconds / 3) * RATE)
    r = int(min(0.5, seconds / 3) * RATE)
    for f in freqs:
        for detune in (0.997, 1.003):
            step = TWO_PI * f * detune / RATE
            for i in range(n):
                e = min(1.0, i / a) * min(1.0, (n - i) / r)
                out[i] += 0.12 * e * (math.sin(step * i) + 0.2 * math.sin(2 * step * i))
    return out


def bass(freq, seconds):
    return partials(freq, seconds, [(1, 0.8, 0.6), (2, 0.2, 0.3)], 0.01)


def pitch_sweep(f0, f1, seconds, decay, harmonics=((1, 1.0),)):
    """A tone whose pitch glides exponentially from f0 to f1 (drops, pops, bonks)."""
    n = int(seconds * RATE)
    env = envelope(n, 0.002, decay)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / seconds / RATE
        f = f0 * (f1 / f0) ** t
        phase += TWO_PI * f / RATE
        out.append(env[i] * sum(a * math.sin(h * phase) for h, a in harmonics))
    return out


def noise_burst(rng, seconds, decay, brightness=0.5):
    """Filtered noise for shakers and ticks: brightness 0 is dull, 1 is hissy."""
    n = int(seconds * RATE)
    env = envelope(n, 0.001, decay)
    out = []
    low = 0.0
    prev = 0.0
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        low += (x - low) * (1.0 - brightness * 0.9)
        out.append(env[i] * (low - prev * brightness))
        prev = low
    return out


def kick(seconds=0.18):
    return pitch_sweep(110.0, 45.0, seconds, 0.06)


# ---- a tiny score format -------------------------------------------------------

def notes(score):
    """'E5:1 G5:.5 r:.5' -> [(beat, beats, frequency or None), ...]."""
    out = []
    beat = 0.0
    for token in score.split():
        name, length = token.split(":")
        length = float(length)
        out.append((beat, length, None if name == "r" else midi(name)))
        beat += length
    return out


def play_line(track, score, beat_seconds, instrument, gain, start_beat=0.0, ring=1.0):
    for beat, length, freq in notes(score):
        if freq is not None:
            voice = instrument(freq, max(length * beat_seconds, 0.1) + ring)
            track.add((start_beat + beat) * beat_seconds, voice, gain)


CHORDS = {
    "C": ("C3", ["C4", "E4", "G4"]), "G": ("G2", ["B3", "D4", "G4"]),
    "Am": ("A2", ["A3", "C4", "E4"]), "F": ("F2", ["A3", "C4", "F4"]),
    "Em": ("E2", ["B3", "E4", "G4"]), "Dm": ("D3", ["A3", "D4", "F4"]),
    "Bb": ("Bb2", ["Bb3", "D4", "F4"]), "Gm": ("G2", ["Bb3", "D4", "G4"]),
    "Dm7": ("D3", ["A3", "C4", "F4"]),
}


# ---- the music ------------------------------------------------------------------

def menu_music():
    """Cheerful and gentle: marimba tune over pad and bass, soft kick and shaker, 24 s."""
    rng = random.Random(7)
    beat = 0.5  # 120 beats per minute
    bars = ["C", "G", "Am", "F", "C", "G", "F", "G", "F", "G", "Em", "Am"]
    length = len(bars) * 4 * beat
    t = Track(length + 2.0)
    for b, name in enumerate(bars):
        root, chord = CHORDS[name]
        t.add(b * 4 * beat, pad([midi(n) for n in chord], 4 * beat + 0.3), 0.55)
        t.add(b * 4 * beat, bass(midi(root), 1.6 * beat), 0.45)
        t.add((b * 4 + 2) * beat, bass(midi(root), 1.6 * beat), 0.35)
        for q in range(4):
            t.add((b * 4 + q) * beat, kick(), 0.18 if q % 2 == 0 else 0.08)
            t.add((b * 4 + q + 0.5) * beat, noise_burst(rng, 0.08, 0.02, 0.9), 0.05)
    melody = (
        "E5:1 G5:1 A5:.5 G5:.5 E5:1 "   # C
        "D5:1 G5:1 B4:1 D5:1 "          # G
        "C5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1 "  # Am
        "F5:1 E5:.5 D5:.5 C5:2 "        # F
        "E5:1 G5:1 C6:1 G5:1 "          # C
        "B5:.5 A5:.5 G5:1 D5:2 "        # G
        "A5:1 G5:.5 F5:.5 E5:1 C5:1 "   # F
        "D5:1 E5:.5 F5:.5 G5:2 "        # G
        "A5:1 C6:1 A5:1 F5:1 "          # F
        "G5:1 B5:1 D6:1 B5:1 "          # G
        "G5:.5 A5:.5 G5:.5 E5:.5 B4:1 E5:1 "  # Em
        "C5:1 E5:.5 D5:.5 C5:1 r:1"     # Am, resting into the repeat
    )
    play_line(t, melody, beat, marimba, 0.55, ring=0.5)
    # a glockenspiel answers the tune every other bar
    answers = "r:12 G6:.5 E6:.5 r:15 C6:.5 E6:.5 r:3 G6:1 r:3"
    play_line(t, answers, beat, glock, 0.2)
    t.wrap_to(length)
    return t.samples


def game_music():
    """Calm and light, so it does not pull attention from the question: kalimba broken
    chords over a soft pad, a sparse bell tune, 80 beats per minute, 24 s."""
    beat = 0.75
    bars = ["F", "Dm", "Bb", "C", "F", "Am", "Gm", "C"]
    length = len(bars) * 4 * beat
    t = Track(length + 2.5)
    arp_order = [0, 1, 2, 1, 2, 1, 0, 1]
    for b, name in enumerate(bars):
        root, chord = CHORDS[name]
        t.add(b * 4 * beat, pad([midi(n) for n in chord], 4 * beat + 0.4), 0.45)
        t.add(b * 4 * beat, bass(midi(root), 3.0 * beat), 0.32)
        up = [midi(n) * 2 for n in chord]
        for k, idx in enumerate(arp_order):
            t.add((b * 4 + k * 0.5) * beat, kalimba(up[idx] / 2 if k % 4 == 0 else up[idx], 0.7), 0.16)
    tune = (
        "A5:2 C6:1 A5:1 "  # F
        "F5:3 r:1 "        # Dm
        "D5:1 F5:1 Bb5:2 " # Bb
        "G5:3 r:1 "        # C
        "A5:1 C6:1 F6:2 "  # F
        "E6:2 C6:2 "       # Am
        "D6:1 Bb5:1 G5:2 " # Gm
        "E5:2 G5:1 r:1"    # C
    )
    play_line(t, tune, beat, bell, 0.22, ring=0.8)
    t.wrap_to(length)
    return t.samples


# ---- the effects ----------------------------------------------------------------

def btn_click():
    return pitch_sweep(1400.0, 700.0, 0.07, 0.018, ((1, 1.0), (2, 0.2)))


def menu_click():
    """A short wooden tick, a little lower than the button click."""
    return pitch_sweep(900.0, 600.0, 0.06, 0.012, ((1, 1.0), (2.7, 0.3)))


def ok_chime():
    t = Track(0.9)
    t.add(0.0, bell(midi("E6"), 0.5), 0.7)
    t.add(0.11, bell(midi("A6"), 0.75), 0.8)
    return t.samples


def false_bonk():
    """Low, round and short: a wooden 'bonk' with a little downward slide."""
    return pitch_sweep(210.0, 130.0, 0.32, 0.09, ((1, 1.0), (2, 0.25), (3, 0.05)))


def clock_tick():
    rng = random.Random(11)
    t = Track(0.2)
    t.add(0.0, pitch_sweep(1800.0, 1500.0, 0.05, 0.012, ((1, 1.0), (2.4, 0.3))), 0.8)
    t.add(0.0, noise_burst(rng, 0.03, 0.006, 0.7), 0.25)
    return t.samples


def finish_fanfare():
    t = Track(2.0)
    for k, (n, when, dur) in enumerate([("C5", 0.0, 0.16), ("E5", 0.15, 0.16), ("G5", 0.30, 0.16), ("C6", 0.45, 0.9)]):
        t.add(when, soft_brass(midi(n), dur), 0.45)
        t.add(when, glock(midi(n) * 2, 0.6), 0.2)
    for n in ("C5", "E5", "G5"):
        t.add(0.45, soft_brass(midi(n), 0.9), 0.18)
    t.add(0.45, bell(midi("C7"), 1.2), 0.25)
    return t.samples


def gameover_tune():
    """A gentle falling phrase that ends on a warm major chord, like 'never mind'."""
    t = Track(2.4)
    for n, when in [("G5", 0.0), ("E5", 0.28), ("D5", 0.56), ("C5", 0.84)]:
        t.add(when, marimba(midi(n), 0.7), 0.6)
    t.add(1.12, pad([midi("C4"), midi("E4"), midi("G4")], 1.1), 0.6)
    t.add(1.12, marimba(midi("C4"), 1.0), 0.5)
    return t.samples


def place_plop():
    return pitch_sweep(500.0, 950.0, 0.09, 0.03, ((1, 1.0), (2, 0.15)))


def sparkle():
    """Equation complete: a quick rising run of bells with a shimmering top."""
    rng = random.Random(23)
    t = Track(1.4)
    run = ["C6", "E6", "G6", "C7", "E7"]
    for k, n in enumerate(run):
        t.add(k * 0.06, fm_bell(midi(n), 0.8, 3.0, 1.2), 0.32)
    for k in range(10):
        f = midi("C7") * (1.5 + rng.random())
        t.add(0.25 + k * 0.05, glock(f, 0.3), 0.08)
    return t.samples


def alert_tone():
    """'Uh-oh', soft: two round low-middle notes falling a third."""
    t = Track(0.6)
    t.add(0.0, partials(midi("E5"), 0.2, [(1, 0.8, 0.12), (2, 0.2, 0.06), (3, 0.1, 0.04)], 0.01), 0.7)
    t.add(0.18, partials(midi("C5"), 0.4, [(1, 0.8, 0.16), (2, 0.2, 0.08), (3, 0.1, 0.05)], 0.01), 0.7)
    return t.samples


def coin():
    t = Track(0.6)
    t.add(0.0, partials(midi("B5"), 0.09, [(1, 0.6, 0.2), (3, 0.2, 0.1)], 0.002), 0.6)
    t.add(0.08, partials(midi("E6"), 0.45, [(1, 0.6, 0.15), (3, 0.2, 0.06)], 0.002), 0.6)
    return t.samples


# ---- output -------------------------------------------------------------------

def finish(samples, peak):
    """Scales to the wanted peak and rounds off any overshoot with a gentle curve."""
    top = max(1e-9, max(abs(s) for s in samples))
    scale = peak / top
    return [math.tanh(1.2 * s * scale) / math.tanh(1.2) for s in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


# name -> (builder, peak level). Music is quieter than effects so effects stay audible.
SOUNDS = {
    "bg": (menu_music, 0.45),
    "bg_in": (game_music, 0.42),
    "btn_click": (btn_click, 0.5),
    "click": (menu_click, 0.45),
    "ok": (ok_chime, 0.7),
    "false": (false_bonk, 0.6),
    "clock_1": (clock_tick, 0.55),
    "finish": (finish_fanfare, 0.7),
    "gameover": (gameover_tune, 0.6),
    "place": (place_plop, 0.5),
    "spec": (sparkle, 0.6),
    "alert": (alert_tone, 0.55),
    "money": (coin, 0.6),
}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for name, (build, peak) in SOUNDS.items():
        write_wav(os.path.join(out_dir, name + ".wav"), finish(build(), peak))


if __name__ == "__main__":
    main()
