// Renders the game's sound effects from the recipe table (effects.json) with the synthesisers
// jsfxr and ZzFX (installed in node_modules/ beside this file by tools/setup.sh).
//
//   node render_effects.mjs --recipes effects.json --manifest data/asset_manifest.json --out DIR
//   node render_effects.mjs ... --report     also prints each sound's length and levels
//
// Every effect row of the manifest (a `.wav` path under bgm/) needs exactly one recipe and every
// recipe names a row, so a sound the game plays cannot stay silent unnoticed. A recipe mixes one or
// more voices; each voice is rendered, scaled to its own peak, set at its level and start time,
// summed, freed of DC, trimmed of silence at both ends and brought to the peak of its kind. Both
// synthesisers draw from Math.random: while a sound renders it is a generator seeded from the
// sound's path, so the same table gives the same bytes on every machine.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const RATE = 44100;

function fail(msg) {
  console.error(`render_effects: ${msg}`);
  process.exit(1);
}

function args() {
  const a = { report: false };
  const v = process.argv.slice(2);
  for (let i = 0; i < v.length; ++i) {
    const k = v[i];
    if (k === '--report') a.report = true;
    else if (['--recipes', '--manifest', '--out'].includes(k) && i + 1 < v.length) a[k.slice(2)] = v[++i];
    else fail(`unknown argument ${k}`);
  }
  for (const k of ['recipes', 'manifest', 'out']) if (!a[k]) fail(`--${k} is required`);
  return a;
}

// ---- the synthesisers

async function loadSynths() {
  const dir = path.join(here, 'node_modules');
  const jsfxr = require(path.join(dir, 'jsfxr/sfxr.js'));
  // ZzFX ships as an ES module in a .js file of a package that does not declare itself one,
  // and makes a browser AudioContext when it loads: it is loaded from its own text as a module,
  // with a stand-in context it never uses here (only buildSamples is called).
  globalThis.AudioContext ??= class {};
  const src = fs.readFileSync(path.join(dir, 'zzfx/ZzFX.js'), 'utf8');
  const zzfx = await import('data:text/javascript;base64,' + Buffer.from(src).toString('base64'));
  zzfx.ZZFX.sampleRate = RATE;
  return { jsfxr, ZZFX: zzfx.ZZFX };
}

// A 32-bit FNV-1a hash of the sound's path seeds a mulberry32 generator.
function seedOf(text) {
  let h = 0x811c9dc5;
  for (const b of Buffer.from(text, 'utf8')) {
    h ^= b;
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h;
}

function mulberry32(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const JSFXR_KEYS = new Set(Object.keys(new (require(path.join(here, 'node_modules/jsfxr/sfxr.js')).Params)()));
const JSFXR_PRESETS = ['pickupCoin', 'laserShoot', 'explosion', 'powerUp', 'hitHurt', 'jump', 'blipSelect', 'synth', 'click'];
const VOICE_KEYS = new Set(['jsfxr', 'preset', 'zzfx', 'at', 'db']);

function renderVoice(v, synths, where) {
  for (const k of Object.keys(v)) if (!VOICE_KEYS.has(k)) fail(`${where}: unknown key "${k}"`);
  if (('zzfx' in v) === ('jsfxr' in v || 'preset' in v)) fail(`${where}: a voice is either "zzfx" or "jsfxr"/"preset"`);
  if ('zzfx' in v) {
    if (!Array.isArray(v.zzfx) || v.zzfx.length > 21) fail(`${where}: "zzfx" is a list of at most 21 numbers`);
    // A missing parameter keeps ZzFX's default; null in the table means the same.
    const p = v.zzfx.map((x) => (x === null ? undefined : x));
    return Float64Array.from(synths.ZZFX.buildSamples(...p));
  }
  const params = new synths.jsfxr.Params();
  if ('preset' in v) {
    if (!JSFXR_PRESETS.includes(v.preset)) fail(`${where}: unknown jsfxr preset "${v.preset}"`);
    params[v.preset]();
  }
  for (const [k, x] of Object.entries(v.jsfxr ?? {})) {
    if (!JSFXR_KEYS.has(k)) fail(`${where}: unknown jsfxr parameter "${k}"`);
    params[k] = x;
  }
  params.sample_rate = RATE;
  params.sample_size = 16;
  return Float64Array.from(new synths.jsfxr.SoundEffect(params).getRawBuffer().normalized);
}

// ---- mixing and levels

function peakOf(x) {
  let p = 0;
  for (const s of x) p = Math.max(p, Math.abs(s));
  return p;
}

function dbToGain(db) {
  return Math.pow(10, db / 20);
}

function mix(row, synths) {
  const voices = row.voices.map((v, i) => {
    const where = `${row['路径']}: voice ${i + 1}`;
    const x = renderVoice(v, synths, where);
    const p = peakOf(x);
    if (!(p > 0)) fail(`${where} renders silence`);
    const at = Math.round((v.at ?? 0) * RATE);
    if (at < 0) fail(`${where}: "at" is negative`);
    return { x, at, g: dbToGain(v.db ?? 0) / p };
  });
  const n = Math.max(...voices.map((v) => v.at + v.x.length));
  const out = new Float64Array(n);
  for (const v of voices) for (let i = 0; i < v.x.length; ++i) out[v.at + i] += v.x[i] * v.g;
  return out;
}

// A first-order high-pass at 20 Hz: the square and noise voices leave an offset otherwise.
function removeDc(x) {
  const r = Math.exp((-2 * Math.PI * 20) / RATE);
  let px = 0;
  let py = 0;
  for (let i = 0; i < x.length; ++i) {
    const y = x[i] - px + r * py;
    px = x[i];
    py = y;
    x[i] = y;
  }
  return x;
}

// Cuts what lies below -60 dB of the peak at both ends, with short fades so no cut clicks.
function trim(x) {
  const floor = peakOf(x) * dbToGain(-60);
  let a = 0;
  let b = x.length;
  while (a < b && Math.abs(x[a]) < floor) ++a;
  while (b > a && Math.abs(x[b - 1]) < floor) --b;
  const y = x.slice(Math.max(0, a - 16), Math.min(x.length, b + 16));
  const fin = Math.min(32, y.length >> 2);
  const fout = Math.min(Math.round(0.004 * RATE), y.length >> 2);
  for (let i = 0; i < fin; ++i) y[i] *= i / fin;
  for (let i = 0; i < fout; ++i) y[y.length - 1 - i] *= i / fout;
  return y;
}

function wavBytes(x) {
  const data = Buffer.alloc(x.length * 2);
  for (let i = 0; i < x.length; ++i) {
    const s = Math.max(-32768, Math.min(32767, Math.round(x[i] * 32767)));
    data.writeInt16LE(s, i * 2);
  }
  const h = Buffer.alloc(44);
  h.write('RIFF', 0);
  h.writeUInt32LE(36 + data.length, 4);
  h.write('WAVEfmt ', 8);
  h.writeUInt32LE(16, 16);
  h.writeUInt16LE(1, 20); // PCM
  h.writeUInt16LE(1, 22); // mono
  h.writeUInt32LE(RATE, 24);
  h.writeUInt32LE(RATE * 2, 28);
  h.writeUInt16LE(2, 32);
  h.writeUInt16LE(16, 34);
  h.write('data', 36);
  h.writeUInt32LE(data.length, 40);
  return Buffer.concat([h, data]);
}

function dbfs(v) {
  return v > 0 ? 20 * Math.log10(v) : -Infinity;
}

// ---- the table

const ROW_KEYS = new Set(['路径', 'kind', 'voices', 'note']);

function readTable(file) {
  let t;
  try {
    t = JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (e) {
    fail(`${file}: ${e.message}`);
  }
  if (!t.levels || !Array.isArray(t.sounds)) fail(`${file}: needs "levels" and "sounds"`);
  const seen = new Set();
  t.sounds.forEach((row, i) => {
    const where = `${file}: sounds[${i}]`;
    for (const k of Object.keys(row)) if (!ROW_KEYS.has(k)) fail(`${where}: unknown key "${k}"`);
    if (typeof row['路径'] !== 'string') fail(`${where}: no "路径"`);
    if (seen.has(row['路径'])) fail(`${where}: ${row['路径']} has a second recipe`);
    seen.add(row['路径']);
    if (!(row.kind in t.levels)) fail(`${where}: kind "${row.kind}" has no level`);
    if (!Array.isArray(row.voices) || row.voices.length === 0) fail(`${where}: no voices`);
  });
  return t;
}

async function main() {
  const a = args();
  const table = readTable(a.recipes);
  const manifest = JSON.parse(fs.readFileSync(a.manifest, 'utf8'));
  const effects = (manifest['声音'] ?? []).map((r) => r['路径']).filter((p) => p.endsWith('.wav'));
  const byPath = new Map(table.sounds.map((r) => [r['路径'], r]));
  for (const p of effects) if (!byPath.has(p)) fail(`${p}: the manifest plays it but it has no recipe`);
  for (const p of byPath.keys()) if (!effects.includes(p)) fail(`${p}: a recipe for a sound the manifest does not list`);

  const synths = await loadSynths();
  const realRandom = Math.random;
  for (const p of effects) {
    const row = byPath.get(p);
    Math.random = mulberry32(seedOf(p));
    let x;
    try {
      x = trim(removeDc(mix(row, synths)));
    } finally {
      Math.random = realRandom;
    }
    const target = dbToGain(table.levels[row.kind]);
    const g = target / peakOf(x);
    let sq = 0;
    for (let i = 0; i < x.length; ++i) {
      x[i] *= g;
      sq += x[i] * x[i];
    }
    const file = path.join(a.out, p);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file + '.tmp', wavBytes(x));
    fs.renameSync(file + '.tmp', file);
    if (a.report) {
      const rms = Math.sqrt(sq / x.length);
      console.log(`${p}\t${row.kind}\t${(x.length / RATE).toFixed(3)} s\tpeak ${dbfs(peakOf(x)).toFixed(1)} dBFS\t` +
                  `rms ${dbfs(rms).toFixed(1)} dBFS\t${row.voices.length} voice(s)\t${row.note ?? ''}`);
    }
  }
}

await main();
