#!/usr/bin/python3
"""A look at the built sounds without hearing them: one spectrogram per sound of the asset
manifest in one picture, and a table of each sound's length and levels.

    python3 tools/sound/overview.py --data build/data --out overview.png [--table table.txt]
                                    [--music tools/sound/music]

Each tile shows the sound's spectrogram (40 Hz to 11 kHz on a log scale, -110 to -20 dBFS)
over its level envelope, with its path, length, peak and RMS. For the music, the table also
compares the loop's seam: the last and first 50 ms of a looping track (one whose song file says
`loop yes`, read by make_music.py's parser) should continue one another (their levels and
spectra close). Needs numpy and PIL (python3-numpy, python3-pil) and oggdec (vorbis-tools) for
the music. A developer's tool: the build does not run it.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_music  # noqa: E402

RATE = 44100


def looping_tracks(music):
    """The paths of the tracks whose song files in the folder `music` say they loop."""
    out = set()
    for name in sorted(os.listdir(music)):
        if name.endswith(".song"):
            file = os.path.join(music, name)
            with open(file, encoding="utf-8") as f:
                song = make_music.parse(f.read(), file)
            if song.loop:
                out.add(song.path)
    return out


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise SystemExit(f"{path}: not 16-bit")
        n, ch, rate = w.getnframes(), w.getnchannels(), w.getframerate()
        x = np.frombuffer(w.readframes(n), dtype="<i2").astype(np.float64) / 32768.0
    return x.reshape(-1, ch), rate


def read_sound(path):
    if path.endswith(".ogg"):
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "x.wav")
            subprocess.run(["oggdec", "-Q", "-o", out, path], check=True)
            return read_wav(out)
    return read_wav(path)


def dbfs(v):
    return 20 * np.log10(v) if v > 0 else -np.inf


def figures(x, rate):
    mono = x.mean(axis=1)
    peak = np.abs(x).max()
    rms = np.sqrt(np.mean(x ** 2))
    dc = np.abs(x.mean(axis=0)).max()
    clipped = int(np.sum(np.abs(x) >= 32767 / 32768))
    # Loudness over time in 1 s windows: the spread of the music's dynamics.
    win = rate
    blocks = [np.sqrt(np.mean(mono[i:i + win] ** 2)) for i in range(0, len(mono) - win + 1, win)]
    spread = (dbfs(max(blocks)) - dbfs(min(b for b in blocks if b > 0))) if len(blocks) > 1 else 0.0
    return {"seconds": len(x) / rate, "peak": dbfs(peak), "rms": dbfs(rms), "dc": dc, "clipped": clipped,
            "spread": spread}


def seam(x, rate):
    """Levels and spectral distance of the last and the first 50 ms, and the step across the seam."""
    n = int(0.05 * rate)
    mono = x.mean(axis=1)
    end, start = mono[-n:], mono[:n]
    def log_spectrum(s):
        return np.log10(np.abs(np.fft.rfft(s * np.hanning(len(s)))) + 1e-6)
    dist = float(np.sqrt(np.mean((log_spectrum(end) - log_spectrum(start)) ** 2)))
    step = float(np.abs(x[0] - x[-1]).max())
    typical = float(np.median(np.abs(np.diff(mono))))
    return {"end_rms": dbfs(np.sqrt(np.mean(end ** 2))), "start_rms": dbfs(np.sqrt(np.mean(start ** 2))),
            "spectral_distance": dist, "step": step, "typical_step": typical}


def spectrogram(x, rate, width, height):
    mono = x.mean(axis=1)
    nfft = 1024 if len(mono) > 4 * rate else 512
    hop = max(64, (len(mono) - nfft) // max(1, width)) if len(mono) > nfft else 64
    frames = []
    w = np.hanning(nfft)
    for i in range(0, max(1, len(mono) - nfft), hop):
        seg = mono[i:i + nfft]
        if len(seg) < nfft:
            seg = np.pad(seg, (0, nfft - len(seg)))
        frames.append(np.abs(np.fft.rfft(seg * w)))
    if not frames:
        frames = [np.abs(np.fft.rfft(np.pad(mono, (0, nfft - len(mono))) * w))]
    # dB against a full-scale sine, from -110 to -20 dBFS.
    s = 20 * np.log10(np.array(frames).T / (nfft / 4) + 1e-9)
    s = np.clip((s + 110) / 90, 0, 1)
    # Log frequency rows from 40 Hz to 11 kHz.
    freqs = np.fft.rfftfreq(nfft, 1 / rate)
    rows = np.geomspace(40, 11000, height)[::-1]
    idx = np.clip(np.searchsorted(freqs, rows), 0, len(freqs) - 1)
    s = s[idx]
    img = Image.fromarray((255 * s).astype(np.uint8), "L").resize((width, height))
    return img


def colour(img):
    """Black through purple, red and orange to pale yellow, as the level rises."""
    stops = np.array([[0, 0, 0], [40, 10, 90], [150, 30, 110], [230, 80, 40], [250, 180, 40], [255, 250, 200]],
                     dtype=np.float64)
    a = np.asarray(img, dtype=np.float64) / 255 * (len(stops) - 1)
    i = np.clip(np.floor(a).astype(int), 0, len(stops) - 2)
    f = (a - i)[..., None]
    rgb = stops[i] * (1 - f) + stops[i + 1] * f
    return Image.fromarray(rgb.astype(np.uint8), "RGB")


def font(size):
    for f in ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",):
        if os.path.exists(f):
            return ImageFont.truetype(f, size)
    return ImageFont.load_default()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", required=True, help="the built data folder")
    ap.add_argument("--manifest", default=os.path.join(os.path.dirname(__file__), "../../data/asset_manifest.json"))
    ap.add_argument("--music", default=os.path.join(os.path.dirname(__file__), "music"), help="the song files")
    ap.add_argument("--out", required=True)
    ap.add_argument("--table")
    a = ap.parse_args()
    rows = json.load(open(a.manifest, encoding="utf-8"))["声音"]
    looping = looping_tracks(a.music)
    tiles, lines = [], []
    f_small, f_big = font(12), font(14)
    for r in rows:
        p = r["路径"]
        file = os.path.join(a.data, p)
        if not os.path.exists(file):
            print(f"{p}: missing", file=sys.stderr)
            continue
        x, rate = read_sound(file)
        fg = figures(x, rate)
        music = p.endswith(".ogg")
        w, h = (1180, 150) if music else (380, 110)
        tile = Image.new("RGB", (w, h + 34), (20, 20, 24))
        tile.paste(colour(spectrogram(x, rate, w, h)), (0, 34))
        d = ImageDraw.Draw(tile)
        d.text((4, 2), f"{p}  {r.get('说明', '')}", font=f_big, fill=(235, 235, 235))
        d.text((4, 18), f"{fg['seconds']:.2f} s  peak {fg['peak']:.1f} dBFS  rms {fg['rms']:.1f} dBFS", font=f_small,
               fill=(180, 200, 255))
        # The RMS level over the spectrogram, from -60 to 0 dBFS, in windows of a pixel (5 ms at least).
        mono = x.mean(axis=1)
        step = max(int(0.005 * rate), len(mono) // w)
        env = [np.sqrt(np.mean(mono[i:i + step] ** 2)) for i in range(0, len(mono), step)]
        env = np.interp(np.linspace(0, len(env) - 1, w), np.arange(len(env)), env) if len(env) > 1 else env
        pts = [(i, 34 + h - int(h * max(0.0, (dbfs(v) + 60) / 60)) if v > 0 else 34 + h) for i, v in enumerate(env)]
        if len(pts) > 1:
            d.line(pts, fill=(120, 255, 160), width=1)
        tiles.append((music, tile))
        line = (f"{p}\t{fg['seconds']:.3f} s\tpeak {fg['peak']:.1f} dBFS\trms {fg['rms']:.1f} dBFS\t"
                f"dc {fg['dc']:.5f}\tclipped {fg['clipped']}")
        if music:
            line += f"\tloudness spread {fg['spread']:.1f} dB"
            if p in looping:
                s = seam(x, rate)
                line += (f"\tseam: end {s['end_rms']:.1f} / start {s['start_rms']:.1f} dBFS, spectral distance "
                         f"{s['spectral_distance']:.2f}, step {s['step']:.4f} (typical {s['typical_step']:.4f})")
        lines.append(line)
    effects = [t for m, t in tiles if not m]
    music = [t for m, t in tiles if m]
    cols = 3
    ew, eh = effects[0].size if effects else (0, 0)
    mw, mh = music[0].size if music else (0, 0)
    erows = (len(effects) + cols - 1) // cols
    W = max(cols * (ew + 6), mw + 6)
    H = erows * (eh + 6) + len(music) * (mh + 6)
    sheet = Image.new("RGB", (W, H), (0, 0, 0))
    for i, t in enumerate(effects):
        sheet.paste(t, ((i % cols) * (ew + 6), (i // cols) * (eh + 6)))
    y = erows * (eh + 6)
    for t in music:
        sheet.paste(t, (0, y))
        y += mh + 6
    sheet.save(a.out)
    text = "\n".join(lines) + "\n"
    if a.table:
        open(a.table, "w", encoding="utf-8").write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
