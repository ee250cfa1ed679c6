#!/usr/bin/env python3
"""Makes one of the game's music tracks from its note data (tools/sound/music/*.song).

    make_music.py SONG --midi OUT.mid                          writes the MIDI file only
    make_music.py SONG --soundfont SF2 --out OUT.ogg [--work DIR] [--fluidsynth PROG] [--oggenc PROG]
                                                               renders it: MIDI, FluidSynth, Vorbis
    make_music.py --self-test                                  the refusals on small songs

A song file holds a track's settings, its instruments, drum grooves and sections (chords and one
line per instrument), and the form that strings the sections together; the parts are written out
as notes here (strums, picking, pads, bass lines, drum grooves, melodies), humanised by a
generator seeded from the track's path, so the same file gives the same MIDI bytes. The MIDI is
rendered by FluidSynth at 44.1 kHz into 16-bit stereo; a looping track (`loop yes`) is cut at its
last bar and what rings past it (its tail) is added onto its start, so the loop has no seam;
a track that plays once keeps its ring-out. oggenc encodes the result with a stream serial taken
from the path, so two builds give the same bytes. The build passes the FluidSynth and oggenc it
found (--fluidsynth, --oggenc); by hand they are looked up on PATH. A program that is missing or
fails ends the run with one line naming it. Only Python's standard library is used.

The song file, line by line (# starts a comment):
  path P / tempo BPM / meter N/M / swing S / loop yes|no / gain G / tail SECONDS
  instrument NAME program GM [drums] volume pan reverb chorus vel (0-127) spread V timing MS
                               (drums: the song's one drum kit)
  groove NAME, then indented lines DRUM PATTERN (one bar; x hit, X accent, o ghost, . none)
  section NAME BARS [like OTHER], then indented lines:
    chords  G | C D | ...        one bar each between |, chords in a bar share it; - is none
    dyn A B / tempo BPM / rit BPM    velocity scale from A to B; a tempo; a slowing to BPM
    INSTRUMENT KIND ARGS, where KIND is
      strum P [low N]     D down, U up, d u light, x muted chuck, - stops the strings
      arp P [low N] [ring STEPS] [guitar yes]   digits pick chord tones from the lowest up
      pad [low N] [voices K]   the chords held, voiced close to the last
      hits P / power P [low N] chord stabs / power chords (x short, X held, - longer)
      bass P|STYLE [low N]     1 3 5 7 8 the chord's degrees, v the fifth below, a the step
                               into the next chord, x a dead note, - holds (styles: boom ...)
      melody [transpose K] NOTES   pitch:beats (c#5:1.5, r rest, - tie, ! ? louder, softer),
                               | checks each bar's length, , ends a phrase
      rest
    a drum kit's line is its grooves bar by bar: NAME*N, - for a bar without drums
  Patterns split by | play one cell per bar in turn; a cell's marks divide the bar evenly.
  form SECTION ...             the order the sections play in
"""
import argparse
import array
import math
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

RATE = 44100
TPQ = 480  # ticks per quarter note

# ---------------------------------------------------------------- errors


class SongError(Exception):
    pass


def fail(where, msg):
    raise SongError(f"{where}: {msg}")


# ---------------------------------------------------------------- pitches and chords

NOTE_PC = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORD_TYPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "9": (0, 4, 7, 10, 14), "add9": (0, 4, 7, 14),
    "madd9": (0, 3, 7, 14), "m9": (0, 3, 7, 10, 14), "sus2": (0, 2, 7), "sus4": (0, 5, 7),
    "7sus4": (0, 5, 7, 10), "dim": (0, 3, 6), "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10),
    "aug": (0, 4, 8), "5": (0, 7), "mmaj7": (0, 3, 7, 11),
}


def pitch_class(name, where):
    m = re.fullmatch(r"([A-Ga-g])([#b]?)", name)
    if not m:
        fail(where, f"not a note name: {name}")
    pc = NOTE_PC[m.group(1).lower()]
    return (pc + {"#": 1, "b": -1, "": 0}[m.group(2)]) % 12


def note_number(text, where):
    """c4 = 60 (middle C), f#3, bb2 ..."""
    m = re.fullmatch(r"([a-gA-G])([#b]?)(-?\d)", text)
    if not m:
        fail(where, f"not a pitch: {text}")
    pc = pitch_class(m.group(1) + m.group(2), where)
    n = 12 * (int(m.group(3)) + 1) + pc
    # b#3 is c4 and cb4 is b3: the octave number belongs to the letter.
    if m.group(1).lower() == "b" and m.group(2) == "#":
        n += 12
    if m.group(1).lower() == "c" and m.group(2) == "b":
        n -= 12
    return n


class Chord:
    def __init__(self, symbol, where):
        self.symbol = symbol
        m = re.fullmatch(r"([A-G][#b]?)([a-z0-9#]*)(?:/([A-G][#b]?))?", symbol)
        if not m or m.group(2) not in CHORD_TYPES:
            fail(where, f"unknown chord {symbol}")
        self.root = pitch_class(m.group(1), where)
        self.intervals = CHORD_TYPES[m.group(2)]
        self.bass = pitch_class(m.group(3), where) if m.group(3) else self.root
        self.pcs = [(self.root + i) % 12 for i in self.intervals]

    def tone_above(self, pc, low):
        """The lowest note of pitch class pc at or above low."""
        return low + (pc - low) % 12

    def tones_from(self, low, count):
        """Chord tones ascending from the lowest at or above low."""
        out = []
        n = low
        while len(out) < count:
            if n % 12 in self.pcs:
                out.append(n)
            n += 1
        return out

    def guitar(self, low=40):
        """An open-string-like voicing: root on a low string, thirds kept out of the mud."""
        notes = [self.tone_above(self.bass, low)]
        while len(notes) < 6:
            prev = notes[-1]
            gap = 5 if prev < 52 else 3
            nxt = min(self.tone_above(pc, prev + gap) for pc in self.pcs)
            if nxt > 69:
                break
            notes.append(nxt)
        return notes


# ---------------------------------------------------------------- drums

DRUMS = {
    "kick": 36, "kick2": 35, "snare": 38, "snare2": 40, "rim": 37, "clap": 39, "hat": 42, "pedal": 44,
    "ohat": 46, "crash": 49, "crash2": 57, "ride": 51, "bell": 53, "tamb": 54, "splash": 55,
    "cowbell": 56, "floor": 41, "tomlo": 45, "tommid": 47, "tomhi": 50, "shaker": 70, "cabasa": 69,
    "claves": 75, "block": 76, "blocklo": 77, "triangle": 81, "mtriangle": 80, "conga": 63,
    "congalo": 64, "bongo": 60, "bongolo": 61, "guiro": 74, "vibraslap": 58, "timbale": 65,
    "timbalelo": 66, "sticks": 31,
}

# ---------------------------------------------------------------- the song file


class Instrument:
    def __init__(self, name):
        self.name = name
        self.channel = None  # given once its options say whether it is the drum kit
        self.program = 0
        self.drums = False
        self.volume = 100
        self.pan = 64
        self.reverb = 40
        self.chorus = 0
        self.vel = 90
        self.timing = 0.006  # seconds of random timing spread
        self.spread = 6  # velocity spread


class Section:
    def __init__(self, name, bars, where):
        self.name = name
        self.bars = bars
        self.where = where
        self.lines = {}  # key -> (words, where)


class Song:
    def __init__(self):
        self.path = None
        self.tempo = 100.0
        self.beats = 4.0  # quarter notes a bar
        self.beat_unit = 1.0  # quarter notes a beat: 1.5 in 6/8
        self.meter = (4, 4)
        self.loop = False
        self.gain = 0.4
        self.tail = 4.0
        self.swing = 0.0
        self.instruments = {}
        self.grooves = {}
        self.sections = {}
        self.form = []


def parse(text, file):
    song = Song()
    section = None
    groove = None
    channels = [c for c in range(16) if c != 9]
    for no, raw in enumerate(text.splitlines(), 1):
        where = f"{file}:{no}"
        line = re.sub(r"(^|\s)#.*", "", raw).rstrip()  # a comment; f#4 is a pitch
        if not line.strip():
            continue
        indented = line[0] in " \t"
        words = line.split()
        key = words[0]
        if indented:
            if groove is not None:
                if key not in DRUMS:
                    fail(where, f"unknown drum {key}")
                if len(words) != 2:
                    fail(where, "a groove line is a drum and its pattern")
                groove[key] = (words[1], where)
            elif section is not None:
                if key in section.lines and not section.lines[key][2]:
                    fail(where, f"{key} written twice in section {section.name}")
                section.lines[key] = (words[1:], where, False)
            else:
                fail(where, "an indented line outside a section or groove")
            continue
        groove = None
        section = None
        if key == "path":
            song.path = words[1]
        elif key == "tempo":
            song.tempo = float(words[1])
        elif key == "meter":
            m = re.fullmatch(r"(\d+)/(\d+)", words[1])
            if not m:
                fail(where, "meter is N/M")
            num, den = int(m.group(1)), int(m.group(2))
            song.meter = (num, den)
            song.beats = num * 4 / den
            song.beat_unit = 1.5 if den == 8 and num % 3 == 0 else 4 / den
        elif key == "loop":
            song.loop = words[1] == "yes"
        elif key == "gain":
            song.gain = float(words[1])
        elif key == "tail":
            song.tail = float(words[1])
        elif key == "swing":
            song.swing = float(words[1])
        elif key == "instrument":
            name = words[1]
            if name in song.instruments:
                fail(where, f"instrument {name} declared twice")
            ins = Instrument(name)
            opts = words[2:]
            i = 0
            while i < len(opts):
                o = opts[i]
                if o == "drums":
                    ins.drums = True
                    i += 1
                    continue
                if i + 1 >= len(opts):
                    fail(where, f"{o} needs a value")
                v = opts[i + 1]
                if o == "program":
                    ins.program = int(v)
                elif o in ("volume", "pan", "reverb", "chorus", "vel", "spread"):
                    setattr(ins, o, int(v))
                elif o == "timing":
                    ins.timing = float(v) / 1000
                else:
                    fail(where, f"unknown instrument option {o}")
                i += 2
            if ins.drums:
                if any(other.drums for other in song.instruments.values()):
                    fail(where, f"{name}: a song has one drum kit")
                ins.channel = 9
            else:
                if not channels:
                    fail(where, "more than 15 pitched instruments")
                ins.channel = channels.pop(0)
            song.instruments[name] = ins
        elif key == "groove":
            if words[1] in song.grooves:
                fail(where, f"groove {words[1]} declared twice")
            groove = {}
            song.grooves[words[1]] = groove
        elif key == "section":
            if len(words) < 3:
                fail(where, "section NAME BARS [like OTHER]")
            name = words[1]
            if name in song.sections:
                fail(where, f"section {name} defined twice")
            section = Section(name, int(words[2]), where)
            if len(words) >= 5 and words[3] == "like":
                base = song.sections.get(words[4])
                if not base:
                    fail(where, f"no section {words[4]} to start from")
                section.lines = {k: (v[0], v[1], True) for k, v in base.lines.items()}
            song.sections[name] = section
        elif key == "form":
            song.form = words[1:]
        else:
            fail(where, f"unknown setting {key}")
    if not song.path:
        fail(file, "no path")
    if not song.form:
        fail(file, "no form")
    for s in song.form:
        if s not in song.sections:
            fail(file, f"the form names no section {s}")
    return song


# ---------------------------------------------------------------- writing the parts out


class Note:
    __slots__ = ("ch", "pitch", "start", "end", "vel")

    def __init__(self, ch, pitch, start, end, vel):
        self.ch, self.pitch, self.start, self.end, self.vel = ch, pitch, start, end, vel


def metric_accent(song, pos_in_bar):
    """Louder on the downbeat, a little on the beats, nothing between them."""
    if abs(pos_in_bar) < 1e-6:
        return 8
    k = pos_in_bar / song.beat_unit
    return 3 if abs(k - round(k)) < 1e-6 else 0


class Writer:
    def __init__(self, song, seed):
        self.song = song
        self.rng = random.Random(seed)
        self.notes = []
        self.tempo_events = []  # (beat, bpm)
        self.pad_last = {}

    # velocity: the instrument's, scaled by the section's dynamics, accents and a little chance
    def velocity(self, ins, base_extra, scale):
        v = (ins.vel + base_extra) * scale + self.rng.uniform(-ins.spread, ins.spread)
        return max(1, min(127, int(round(v))))

    def add(self, ins, pitch, start, end, vel, w):
        """A note of the part written at w, which fails past MIDI's notes 0 to 127."""
        if not 0 <= pitch <= 127:
            fail(w, f"{ins.name}: note {pitch} is outside MIDI's 0 to 127")
        n = Note(ins.channel, pitch, start, end, vel)
        self.notes.append(n)
        return n

    def section(self, sec, at):
        song = self.song
        where = sec.where
        lines = {k: (v[0], v[1]) for k, v in sec.lines.items()}
        bars = sec.bars
        bar = song.beats
        length = bars * bar
        # Chords: bars split by |, chords inside a bar share it equally; the list repeats.
        chords = []  # (start beat, end beat, Chord or None)
        if "chords" in lines:
            words, w = lines["chords"]
            cbars = " ".join(words).split("|")
            cbars = [b.split() for b in cbars]
            for i in range(bars):
                names = cbars[i % len(cbars)]
                if not names:
                    fail(w, "an empty bar in the chords")
                each = bar / len(names)
                for j, nm in enumerate(names):
                    s = at + i * bar + j * each
                    chords.append((s, s + each, None if nm == "-" else Chord(nm, w)))
        dyn = (1.0, 1.0)
        if "dyn" in lines:
            words, w = lines["dyn"]
            dyn = (float(words[0]), float(words[-1]))
        def scale(t):
            f = (t - at) / length if length else 0
            return dyn[0] + (dyn[1] - dyn[0]) * f
        if "tempo" in lines:
            self.tempo_events.append((at, float(lines["tempo"][0][0])))
        if "rit" in lines:
            words, w = lines["rit"]
            start_bpm = self.current_tempo(at)
            end_bpm = float(words[0])
            beats = int(length)
            if not beats:
                fail(w, "rit: the section has no beat to slow down over")
            for b in range(beats + 1):
                f = b / beats
                self.tempo_events.append((at + b, start_bpm + (end_bpm - start_bpm) * f))
        def chord_at(t):
            for s, e, c in chords:
                if s - 1e-9 <= t < e - 1e-9:
                    return c, s, e
            return None, t, t
        for key, (words, w) in lines.items():
            if key in ("chords", "dyn", "tempo", "rit"):
                continue
            ins = song.instruments.get(key)
            if not ins:
                fail(w, f"no instrument {key}")
            if not words:
                fail(w, f"{key}: nothing to play")
            kind, args = words[0], words[1:]
            if kind == "rest":
                continue
            if ins.drums:
                # A kit's line is its grooves, bar by bar (NAME*N repeats one, - is a bar of rest).
                self.drums(ins, words, at, bars, scale, w)
                continue
            handler = {
                "strum": self.strum, "arp": self.arp, "pad": self.pad, "hits": self.hits,
                "power": self.power, "bass": self.bass, "melody": self.melody,
            }.get(kind)
            if not handler:
                fail(w, f"unknown part kind {kind}")
            handler(ins, args, at, bars, chord_at, scale, w)
        return at + length

    def tempo_map(self):
        """The tempo changes as (beat, bpm) in order, the song's tempo first; of two at one beat
        the one added later holds."""
        return [(0.0, self.song.tempo)] + sorted(self.tempo_events, key=lambda e: e[0])

    def current_tempo(self, beat):
        bpm = self.song.tempo
        for b, t in self.tempo_map():
            if b > beat + 1e-9:
                break
            bpm = t
        return bpm

    @staticmethod
    def options(args, w, known):
        """A pattern then its options, each a name and a value: low NOTE, ring STEPS, voices K, guitar yes."""
        if not args:
            fail(w, "a pattern is needed")
        pattern, opts = args[0], {}
        i = 1
        while i < len(args):
            if args[i] not in known or i + 1 >= len(args):
                fail(w, f"unknown option {args[i]}")
            opts[args[i]] = args[i + 1]
            i += 2
        return pattern, opts

    def steps(self, pattern, bars, at, w):
        """Each bar's pattern cell as (mark, start beat, step length, place in the bar)."""
        song = self.song
        cells = pattern.split("|")
        for i in range(bars):
            p = cells[i % len(cells)]
            n = len(p)
            if n == 0:
                fail(w, "an empty pattern")
            step = song.beats / n
            for k, ch in enumerate(p):
                yield ch, at + i * song.beats + k * step, step, k * step

    def pattern_part(self, args, bars, at, w, known, low, styles=None):
        """A patterned part's options, its lowest note (`low` unless one is given) and its
        pattern's steps over the section; `styles` names patterns by a word."""
        pattern, opts = self.options(args, w, known)
        if styles:
            pattern = styles.get(pattern, pattern)
        return opts, note_number(opts.get("low", low), w), list(self.steps(pattern, bars, at, w))

    @staticmethod
    def struck(kind, marks, events, chord_at, w):
        """The steps that strike a chord, as (index, mark, start, step, place in the bar, chord,
        chord's end): a rest (.) or a hold (-) strikes nothing, a mark not in `marks` fails, and a
        step where no chord sounds is passed over."""
        for idx, (ch, t, step, pos) in enumerate(events):
            if ch in ".-":
                continue
            if ch not in marks:
                fail(w, f"{kind}: unknown mark {ch}")
            chord, _, ce = chord_at(t)
            if chord:
                yield idx, ch, t, step, pos, chord, ce

    @staticmethod
    def held(events, idx):
        """How long step idx sounds: its own length and the holds (-) right after it."""
        length = events[idx][2]
        for ch, _, step, _ in events[idx + 1:]:
            if ch != "-":
                break
            length += step
        return length

    def strum(self, ins, args, at, bars, chord_at, scale, w):
        _, low, events = self.pattern_part(args, bars, at, w, ("low",), "e2")
        for idx, ch, t, step, pos, chord, ce in self.struck("strum", "DUdux", events, chord_at, w):
            voicing = chord.guitar(low)
            # The strum rings until the next strum or the end of its chord.
            end = ce
            for ch2, t2, _, _ in events[idx + 1:]:
                if ch2 in "DUdux-":
                    end = min(end, t2)
                    break
            if ch == "x":
                end = t + min(step, 0.12)
            # A down-stroke sweeps up from the bass, an up-stroke down from the top; the light ones
            # (d, u) leave the two lowest strings out and touch four or three of the others.
            top = voicing[2:]
            strings = {"D": voicing, "x": voicing, "U": top[::-1], "d": top[-4:], "u": top[::-1][:3]}[ch]
            accent = metric_accent(self.song, pos) + (6 if ch == "D" else -6 if ch in "du" else -4)
            if ch == "x":
                accent -= 14
            gap = 0.012 * self.current_tempo(t) / 60  # 12 ms between strings, in beats
            for k, p in enumerate(strings):
                v = self.velocity(ins, accent - 2 * k, scale(t))
                self.add(ins, p, t + k * gap, end, v, w)

    def arp(self, ins, args, at, bars, chord_at, scale, w):
        opts, low, events = self.pattern_part(args, bars, at, w, ("low", "ring", "guitar"), "c4")
        ring = float(opts.get("ring", 1))
        guitar = opts.get("guitar") == "yes"
        for _, ch, t, step, pos, chord, ce in self.struck("arp", "0123456789", events, chord_at, w):
            tones = chord.guitar(low) if guitar else chord.tones_from(low, 10)
            i = int(ch)
            if i >= len(tones):
                i = len(tones) - 1
            end = min(t + ring * step, ce + (ring - 1) * step if ring > 1 else ce)
            v = self.velocity(ins, metric_accent(self.song, pos) - (4 if i > 0 else 0), scale(t))
            self.add(ins, tones[i], t, max(end, t + step * 0.5), v, w)

    def pad(self, ins, args, at, bars, chord_at, scale, w):
        pattern, opts = self.options(["_"] + args, w, ("low", "voices"))
        low = note_number(opts.get("low", "g3"), w)
        count = int(opts.get("voices", 4))
        t = at
        end_all = at + bars * self.song.beats
        while t < end_all - 1e-9:
            chord, cs, ce = chord_at(t)
            ce = min(ce, end_all)
            if ce <= t:
                ce = end_all
            if chord:
                best, prev = None, self.pad_last.get(ins.name)
                for shift in range(12):
                    cand = chord.tones_from(low + shift, count)
                    if cand[0] >= low + 12:
                        break
                    cost = sum(abs(a - b) for a, b in zip(cand, prev)) if prev else cand[0] - low
                    if best is None or cost < best[0]:
                        best = (cost, cand)
                voicing = best[1]
                self.pad_last[ins.name] = voicing
                for p in voicing:
                    self.add(ins, p, t, ce, self.velocity(ins, 0, scale(t)), w)
            t = ce

    def hits(self, ins, args, at, bars, chord_at, scale, w):
        opts, low, events = self.pattern_part(args, bars, at, w, ("low", "voices"), "e3")
        count = int(opts.get("voices", 4))
        for idx, ch, t, step, pos, chord, _ in self.struck("hits", "xX", events, chord_at, w):
            length = self.held(events, idx)
            end = t + (length * 0.9 if ch == "X" or length > step else step * 0.6)
            acc = (10 if ch == "X" else 0) + metric_accent(self.song, pos)
            for p in chord.tones_from(low, count):
                self.add(ins, p, t, end, self.velocity(ins, acc, scale(t)), w)

    def power(self, ins, args, at, bars, chord_at, scale, w):
        _, low, events = self.pattern_part(args, bars, at, w, ("low",), "e2")
        for idx, ch, t, step, pos, chord, _ in self.struck("power", "xX", events, chord_at, w):
            root = chord.tone_above(chord.bass, low)
            length = self.held(events, idx)
            end = t + (length * 0.95 if ch == "X" else step * 0.55)
            acc = (10 if ch == "X" else -4) + metric_accent(self.song, pos)
            for p in (root, root + 7, root + 12):
                self.add(ins, p, t, end, self.velocity(ins, acc, scale(t)), w)

    BASS_STYLES = {
        "root": "1---", "boom": "1.5.", "boom8": "1...5...1...5.a.", "walk": "1358", "drive": "11111111",
        "gallop": "1.111.111.111.11|5.555.555.555.55", "pulse": "1-------", "octave": "1818",
    }

    def bass(self, ins, args, at, bars, chord_at, scale, w):
        _, low, events = self.pattern_part(args, bars, at, w, ("low",), "e1", self.BASS_STYLES)
        for idx, ch, t, step, pos, chord, ce in self.struck("bass", "12345678vax", events, chord_at, w):
            root = chord.tone_above(chord.bass, low)
            if ch == "a":
                # A step into the next chord's root from a semitone below.
                nxt, _, _ = chord_at(ce + 1e-6)
                target = nxt.tone_above(nxt.bass, low) if nxt else root
                pitch = target - 1 if target - 1 >= low else target + 1
            elif ch == "x":
                pitch = root
            else:
                iv = {"1": 0, "3": chord.intervals[1] if len(chord.intervals) > 1 else 4,
                      "5": 7 if 7 in chord.intervals else chord.intervals[-1] % 12,
                      "7": next((i for i in chord.intervals if i in (10, 11)), 10),
                      "8": 12, "v": -5, "4": 5, "6": 9, "2": 2}[ch]
                pitch = root + iv
            length = self.held(events, idx)
            end = t + (step * 0.35 if ch == "x" else length - min(step * 0.3, 0.1))
            acc = metric_accent(self.song, pos) - (20 if ch == "x" else 0)
            self.add(ins, pitch, t, end, self.velocity(ins, acc, scale(t)), w)

    def melody(self, ins, args, at, bars, chord_at, scale, w):
        song = self.song
        t = at
        dur = 1.0
        bar_start = at
        bar_no = 0
        phrase = []  # notes of the phrase being written, shaped when it ends
        last = None
        shift = 0
        if len(args) >= 2 and args[0] == "transpose":
            shift = int(args[1])
            args = args[2:]
        def close_phrase():
            n = len(phrase)
            if not n:
                return
            top = max(p.pitch for p in phrase)
            for i, p in enumerate(phrase):
                arch = 8 * math.sin(math.pi * (i + 0.5) / n)
                p.vel = max(1, min(127, int(round(p.vel + arch + (3 if p.pitch == top else 0)))))
            phrase.clear()
        for tok in args:
            if tok == "|":
                if abs((t - bar_start) - song.beats) > 1e-6:
                    fail(w, f"melody: bar {bar_no + 1} holds {t - bar_start:g} beats, not {song.beats:g}")
                bar_start = t
                bar_no += 1
                continue
            if tok == ",":
                close_phrase()
                continue
            m = re.fullmatch(r"([a-gA-G][#b]?-?\d|r|-)(?::([\d.]+(?:/\d+)?))?([!?]*)", tok)
            if not m:
                fail(w, f"melody: cannot read {tok}")
            if m.group(2):
                d = m.group(2)
                if "/" in d:
                    a, b = d.split("/")
                    dur = float(a) / float(b)
                else:
                    dur = float(d)
            what = m.group(1)
            if what == "r":
                if dur >= 1:
                    close_phrase()
                last = None
            elif what == "-":
                if last is None:
                    fail(w, "melody: a tie with nothing before it")
                last.end = t + dur
            else:
                pitch = note_number(what, w) + shift
                acc = metric_accent(song, (t - at) % song.beats) // 2
                acc += 10 * m.group(3).count("!") - 10 * m.group(3).count("?")
                n = self.add(ins, pitch, t, t + dur * 0.96, self.velocity(ins, acc, scale(t)), w)
                phrase.append(n)
                last = n
            t += dur
        close_phrase()
        if abs(t - (at + bars * song.beats)) > 1e-6:
            fail(w, f"melody: {t - at:g} beats written, the section has {bars * song.beats:g}")

    def drums(self, ins, args, at, bars, scale, w):
        song = self.song
        seq = []
        for a in args:
            m = re.fullmatch(r"([\w-]+)(?:\*(\d+))?", a)
            if not m:
                fail(w, f"drums: cannot read {a}")
            if m.group(1) != "-" and m.group(1) not in song.grooves:
                fail(w, f"drums: no groove {m.group(1)}")
            seq += [m.group(1)] * int(m.group(2) or 1)
        for i in range(bars):
            name = seq[i % len(seq)]
            if name == "-":
                continue
            for drum, (pattern, gw) in song.grooves[name].items():
                step = song.beats / len(pattern)
                for k, ch in enumerate(pattern):
                    if ch == ".":
                        continue
                    if ch not in "xXo":
                        fail(gw, f"groove: unknown mark {ch}")
                    t = at + i * song.beats + k * step
                    acc = {"x": 0, "X": 14, "o": -28}[ch] + metric_accent(song, k * step) // 2
                    v = self.velocity(ins, acc, scale(t))
                    self.add(ins, DRUMS[drum], t, t + min(step, 0.25), v, gw)

    # ---- timing: swing, then a little human spread, then ticks

    def seconds_per_beat(self, beat):
        return 60.0 / self.current_tempo(beat)

    def finish(self):
        song = self.song
        by_channel = {ins.channel: ins for ins in song.instruments.values()}
        for n in self.notes:
            ins = by_channel[n.ch]
            for attr in ("start", "end"):
                t = getattr(n, attr)
                half = t * 2
                if song.swing and abs(half - round(half)) < 1e-6 and int(round(half)) % 2 == 1:
                    t += song.swing * 0.5
                setattr(n, attr, t)
            jitter = self.rng.uniform(-ins.timing, ins.timing) / self.seconds_per_beat(n.start)
            n.start = max(0.0, n.start + jitter)
            n.end = max(n.start + 0.05, n.end + jitter)
        # A note struck again while it sounds ends where it is struck again.
        last = {}
        for n in sorted(self.notes, key=lambda n: (n.ch, n.pitch, n.start)):
            k = (n.ch, n.pitch)
            p = last.get(k)
            if p and p.end > n.start:
                p.end = max(p.start + 0.01, n.start)
            last[k] = n


# ---------------------------------------------------------------- MIDI bytes


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def track_bytes(events):
    """events: (tick, order, bytes); order keeps note-offs ahead of note-ons at one tick."""
    out = bytearray()
    now = 0
    for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
        out += vlq(tick - now) + data
        now = tick
    return bytes(out)


def midi(song, writer, end_beat):
    tick = lambda beat: int(round(beat * TPQ))
    tempo = writer.tempo_map()
    tail_beats = song.tail * tempo[-1][1] / 60
    end_tick = tick(end_beat + tail_beats)
    num, den = song.meter
    conductor = [(0, 0, b"\xff\x58\x04" + bytes([num, den.bit_length() - 1, 24, 8]))]
    for b, bpm in tempo:
        us = int(round(60_000_000 / bpm))
        conductor.append((tick(b), 1, b"\xff\x51\x03" + us.to_bytes(3, "big")))
    tracks = [track_bytes(conductor) + vlq(max(0, end_tick - max(t for t, _, _ in conductor))) + b"\xff\x2f\x00"]
    for ins in song.instruments.values():
        c = ins.channel
        ev = [(0, 0, bytes([0xB0 | c, 0, 0])), (0, 0, bytes([0xB0 | c, 32, 0]))]
        # On the drum channel the program picks the kit.
        ev.append((0, 1, bytes([0xC0 | c, ins.program])))
        for cc, v in ((7, ins.volume), (10, ins.pan), (91, ins.reverb), (93, ins.chorus), (11, 127)):
            ev.append((0, 2, bytes([0xB0 | c, cc, max(0, min(127, v))])))
        for n in writer.notes:
            if n.ch != c:
                continue
            on, off = tick(n.start), max(tick(n.start) + 1, tick(n.end))
            ev.append((on, 4, bytes([0x90 | c, n.pitch, n.vel])))
            ev.append((off, 3, bytes([0x80 | c, n.pitch, 0])))
        name = ins.name.encode("utf-8")
        ev.append((0, 0, b"\xff\x03" + vlq(len(name)) + name))
        body = track_bytes(ev)
        last = max(t for t, _, _ in ev)
        tracks.append(body + vlq(max(0, end_tick - last)) + b"\xff\x2f\x00")
    out = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TPQ)
    for t in tracks:
        out += b"MTrk" + struct.pack(">I", len(t)) + t
    return out


def seconds_at(writer, beat):
    tempo = writer.tempo_map()
    s = 0.0
    for i, (b, bpm) in enumerate(tempo):
        nb = tempo[i + 1][0] if i + 1 < len(tempo) else beat
        if b >= beat:
            break
        s += (min(nb, beat) - b) * 60 / bpm
    return s


def build(song):
    seed = zlib.crc32(song.path.encode("utf-8"))
    w = Writer(song, seed)
    at = 0.0
    for name in song.form:
        at = w.section(song.sections[name], at)
    w.finish()
    return w, at


# ---------------------------------------------------------------- rendering


def run_tool(what, command):
    """Runs one of the rendering programs; a missing or failing one is a SongError naming it."""
    try:
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    except FileNotFoundError:
        raise SongError(f"{what} not found ({command[0]}): the music cannot be rendered") from None
    except PermissionError:
        raise SongError(f"{what} cannot be run ({command[0]}): the music cannot be rendered") from None
    except subprocess.CalledProcessError as e:
        raise SongError(f"{what} ({command[0]}) failed with status {e.returncode}") from None


def render(song, w, end_beat, soundfont, out, work, fluidsynth="fluidsynth", oggenc="oggenc"):
    mid = os.path.join(work, "song.mid")
    raw = os.path.join(work, "raw.wav")
    cut = os.path.join(work, "cut.wav")
    with open(mid, "wb") as f:
        f.write(midi(song, w, end_beat))
    # Reverb and chorus stay on: FluidSynth computes both without chance, on one thread.
    run_tool("FluidSynth", [fluidsynth, "-ni", "-q", "-F", raw, "-r", str(RATE), "-g", str(song.gain),
                            "-o", "synth.cpu-cores=1", "-o", "synth.polyphony=512", "-o", "audio.file.type=wav",
                            "-o", "audio.file.format=s16", "-o", "audio.file.endian=little", soundfont, mid])
    with wave.open(raw, "rb") as r:
        if r.getnchannels() != 2 or r.getsampwidth() != 2 or r.getframerate() != RATE:
            raise SongError(f"{raw}: FluidSynth wrote an unexpected format")
        x = array.array("h")
        x.frombytes(r.readframes(r.getnframes()))
    if sys.byteorder == "big":
        x.byteswap()
    body = int(round(seconds_at(w, end_beat) * RATE)) * 2
    clipped = sum(1 for s in (max(x), min(x)) if s in (32767, -32768))
    if song.loop:
        # Fold what rings past the loop's end onto its start.
        tail = x[body:]
        y = x[:body]
        for i in range(min(len(tail), len(y))):
            s = y[i] + tail[i]
            if s > 32767 or s < -32768:
                clipped += 1
                s = max(-32768, min(32767, s))
            y[i] = s
    else:
        # Keep the ring-out down to -70 dBFS, with a short fade to nothing.
        floor = int(32768 * 10 ** (-70 / 20))
        n = len(x)
        while n > body and abs(x[n - 1]) < floor:
            n -= 1
        n += n % 2
        y = x[:n]
        fade = min(len(y) // 2 // 2, RATE // 2) * 2
        for i in range(fade):
            y[len(y) - fade + i] = int(y[len(y) - fade + i] * (1 - (i // 2) / (fade // 2)))
    if clipped:
        raise SongError(f"{song.path}: the render clips; lower its gain ({song.gain})")
    if sys.byteorder == "big":
        y.byteswap()
    with wave.open(cut, "wb") as o:
        o.setnchannels(2)
        o.setsampwidth(2)
        o.setframerate(RATE)
        o.writeframes(y.tobytes())
    serial = zlib.crc32(song.path.encode("utf-8")) & 0x7FFFFFFF
    tmp = out + ".tmp"
    run_tool("oggenc", [oggenc, "-Q", "-q", "4", "--serial", str(serial), "-o", tmp, cut])
    os.replace(tmp, out)
    peak = max(max(y), -min(y)) / 32768
    return len(y) / 2 / RATE, 20 * math.log10(peak) if peak else -math.inf


SELF_TEST_SONG = """path test.ogg
instrument guitar program 25 timing 0
instrument kit drums
groove g
  kick x...
section a 1
  chords C
  guitar strum D.d.U.u.
  kit g
form a
"""


def self_test():
    """The refusals on small songs (lines added after a good one), each naming its line, and the
    order a strum's strings sound in; 1 when any case differs."""
    cases = [
        ("a second drum kit", "instrument kit2 drums\n", ":11: kit2: a song has one drum kit"),
        ("a groove named twice", "groove g\n  snare x...\n", ":11: groove g declared twice"),
        ("a melody note past MIDI's", "section b 1\n  guitar melody transpose 80 c5:4\nform b\n",
         ":12: guitar: note 152 is outside MIDI's 0 to 127"),
        ("a picked tone past MIDI's", "section b 1\n  chords C\n  guitar arp 9 low c9\nform b\n",
         ":13: guitar: note 156 is outside MIDI's 0 to 127"),
        ("a slowing over no beat", "section b 0\n  rit 60\nform a b\n", ":12: rit: the section has no beat"),
        ("a good song", "", None),
    ]
    failed = 0
    for what, more, want in cases:
        try:
            build(parse(SELF_TEST_SONG + more, "test.song"))
            got = None
        except SongError as e:
            got = str(e)
        if (got is None) != (want is None) or (want and want not in got):
            print(f"self test: {what}: got {got or 'no fault'}, want {want or 'no fault'}")
            failed = 1
    # A down-stroke (D, d) sweeps up from its lowest string, an up-stroke (U, u) down from its highest.
    w, _ = build(parse(SELF_TEST_SONG, "test.song"))
    guitar = w.song.instruments["guitar"].channel
    for mark, at, rising in (("D", 0, True), ("d", 1, True), ("U", 2, False), ("u", 3, False)):
        stroke = sorted((n.start, n.pitch) for n in w.notes if n.ch == guitar and at <= n.start < at + 0.5)
        pitches = [p for _, p in stroke]
        if len(pitches) < 3 or pitches != sorted(pitches, reverse=not rising):
            print(f"self test: the strum {mark} sounds {pitches}, want them {'rising' if rising else 'falling'}")
            failed = 1
    # A rendering program that is not there is named in one line, not a traceback.
    with tempfile.TemporaryDirectory() as d:
        missing = os.path.join(d, "no-such-fluidsynth")
        try:
            render(w.song, w, 4, os.path.join(d, "none.sf2"), os.path.join(d, "out.ogg"), d, fluidsynth=missing)
            got = None
        except SongError as e:
            got = str(e)
        if not got or "FluidSynth not found" not in got or missing not in got:
            print(f"self test: a missing FluidSynth: got {got or 'no fault'}, want it named")
            failed = 1
    return failed


def main():
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    ap = argparse.ArgumentParser()
    ap.add_argument("song")
    ap.add_argument("--midi")
    ap.add_argument("--soundfont")
    ap.add_argument("--out")
    ap.add_argument("--work")
    ap.add_argument("--fluidsynth", default="fluidsynth")
    ap.add_argument("--oggenc", default="oggenc")
    a = ap.parse_args()
    try:
        with open(a.song, encoding="utf-8") as f:
            song = parse(f.read(), a.song)
        w, end = build(song)
        if a.midi:
            with open(a.midi, "wb") as f:
                f.write(midi(song, w, end))
        if a.out:
            if not a.soundfont:
                raise SongError("--out needs --soundfont")
            os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
            if a.work:
                os.makedirs(a.work, exist_ok=True)
                seconds, peak = render(song, w, end, a.soundfont, a.out, a.work, a.fluidsynth, a.oggenc)
            else:
                with tempfile.TemporaryDirectory() as d:
                    seconds, peak = render(song, w, end, a.soundfont, a.out, d, a.fluidsynth, a.oggenc)
            print(f"{song.path}: {seconds:.1f} s, peak {peak:.1f} dBFS")
    except SongError as e:
        print(f"make_music: {e}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
