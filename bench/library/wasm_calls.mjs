// Time per request of the WebAssembly package beside tonal, in one node process, on the same
// requests:
//   report  tv.report({ mask, chords: "all" })  beside Chord.getChord of each catalogue type on
//           every root, kept where all its notes are in the set (as bench/analysis/peer does)
//   name    tv.name(notes)                      beside Chord.detect, then Chord.get of each name
// Five rounds of each, ours then tonal's, the median per request.
//   node wasm_calls.mjs PACKAGE_DIR TONAL_DIR   (TONAL_DIR: a folder whose node_modules has tonal)
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [packageDir, tonalDir] = process.argv.slice(2).map((dir) => resolve(dir));
const tv = await (await import(pathToFileURL(`${packageDir}/index.mjs`).href)).default();
const { Chord, Note } = createRequire(`${tonalDir}/package.json`)("tonal");

// tonal's symbol for each type of tonvista's catalogue.
const TYPES = ["M", "m", "maj7", "m7", "7", "dim", "aug", "dim7", "7#5", "5", "sus2", "sus4", "m7b5",
  "mMaj7", "maj7#5", "6", "m6", "7sus4", "add9", "9", "m9", "maj9", "7b9", "7#9"];
const ROOTS = ["C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"];

// The same requests every run (a small linear congruential generator).
let seed = 27;
const random = (n) => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed % n;
};
const masks = Array.from({ length: 4000 }, () => 1 + random(4095));
const intervals = tv.report({ mask: 0xfff, chords: "all" }).chords.map((c) => c.intervals);
const chordNotes = Array.from({ length: 4000 }, () => {
  const root = random(12);
  return intervals[random(intervals.length)].map((i) => ROOTS[(root + i) % 12]);
});

function tonalReport(mask) {
  return TYPES.map((type) => ({
    type,
    roots: ROOTS.filter((root) => Chord.getChord(type, root).notes.every((n) => mask & (1 << Note.chroma(n)))),
  }));
}
const tonalName = (notes) => Chord.detect(notes).map((symbol) => Chord.get(symbol));

// Both search the same chords: the same roots for every type.
for (const mask of masks.slice(0, 200)) {
  const ours = tv.report({ mask, chords: "all", spelling: "flats" }).chords.map((c) => c.roots.join());
  const theirs = tonalReport(mask).map((c) => c.roots.join());
  if (ours.join("|") !== theirs.join("|")) throw new Error(`the two differ on mask ${mask}`);
}

function perRequest(call, items) {
  const start = process.hrtime.bigint();
  let kept = 0;
  for (const item of items) kept += call(item) ? 1 : 0;
  const ns = Number(process.hrtime.bigint() - start) / items.length;
  if (kept !== items.length) throw new Error("an answer is missing");
  return ns;
}
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

for (const [kind, ours, theirs, items] of [
  ["report", (mask) => tv.report({ mask, chords: "all" }), tonalReport, masks],
  ["name", (notes) => tv.name(notes), tonalName, chordNotes],
]) {
  perRequest(ours, items);  // warm up both
  perRequest(theirs, items);
  const o = [];
  const t = [];
  for (let round = 0; round < 5; ++round) {
    o.push(perRequest(ours, items));
    t.push(perRequest(theirs, items));
  }
  const a = median(o);
  const b = median(t);
  console.log(`${kind.padEnd(7)} ${items.length} requests  tonvista (WebAssembly): ${a.toFixed(0).padStart(7)} ns` +
    `   tonal: ${b.toFixed(0).padStart(7)} ns   tonal / tonvista: ${(b / a).toFixed(1).padStart(5)} x   (goal: at least 5 x)`);
}
