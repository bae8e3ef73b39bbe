// The peer figure for `tonvista-report --batch --json`: the same requests (notes, masks, scale
// names, with or without --sharps or --flats) answered in JavaScript, the notes parsed by
// tonal's Note, the scales looked up with tonal's Scale.get, the chord shapes from tonal's
// chord dictionary; the answers are the same JSON lines, byte for byte.
//
//   node batch.mjs REQUESTS           prints {"nsPerRequest": ..., "requests": N, "sha256": ...}
//   node batch.mjs REQUESTS --dump    writes the answers to standard output

import { readFileSync } from "node:fs";
import { createHash } from "node:crypto";
import { Note, Scale } from "tonal";
import { CHORD_INTERVALS, CHORD_SHAPES, FLATS, SHARPS } from "./chords.mjs";

// Each line's label, then tonvista's id and symbol suffix for the type.
const CHORDS = [["Major", "major", ""], ["Minor", "minor", "m"], ["Major7", "maj7", "maj7"],
  ["Minor7", "m7", "m7"], ["Dom7", "7", "7"], ["Dim", "dim", "dim"], ["Aug", "aug", "aug"],
  ["Dim7", "dim7", "dim7"], ["Aug7", "7#5", "7#5"], ["Dyad", "5", "5"]]
  .map(([label, type, symbol], i) =>
    ({ label, type, symbol, intervals: CHORD_INTERVALS[i], shape: CHORD_SHAPES[i] }));

function names(set, spelling) {
  const out = [];
  for (let pc = 0; pc < 12; pc++) if (set & (1 << pc)) out.push(spelling[pc]);
  return out;
}

function answer(line) {
  const words = line.split(" ").filter((w) => w !== "");
  let override = null;
  let set = 0;
  let scale = null;
  for (let i = 0; i < words.length; i++) {
    const w = words[i];
    if (w === "--sharps") override = SHARPS;
    else if (w === "--flats") override = FLATS;
    else if (w === "--mask") set = Number(words[++i]);
    else if (w === "--scale") {
      const text = words.slice(i + 1).join(" ");
      const found = Scale.get(text);
      if (found.empty) throw new Error(`tonal does not know the scale ${text}`);
      set = found.notes.reduce((bits, n) => bits | (1 << Note.chroma(n)), 0);
      scale = { tonic: Note.chroma(found.tonic), name: words.slice(i + 2).join(" ").toLowerCase() };
      break;
    } else {
      const pc = Note.chroma(w);
      if (pc === undefined) throw new Error(`not a note: ${w}`);
      set |= 1 << pc;
    }
  }
  const spelling = override ?? (set & 0x400 ? FLATS : SHARPS);
  const repeated = set | (set << 12);
  const result = {};
  if (scale) result.scale = { tonic: spelling[scale.tonic], name: scale.name };
  result.notes = names(set, spelling);
  result.mask = set;
  result.spelling = spelling === FLATS ? "flats" : "sharps";
  result.chords = CHORDS.map(({ label, type, symbol, intervals, shape }) => {
    let roots = 0;
    for (let root = 0, s = shape; root < 12; root++, s <<= 1) if ((s & repeated) === s) roots |= 1 << root;
    return { label, type, symbol, intervals, roots: names(roots, spelling) };
  });
  return JSON.stringify(result) + "\n";
}

const lines = readFileSync(process.argv[2], "latin1").split("\n");
if (lines[lines.length - 1] === "") lines.pop();
const answerAll = () => {
  let out = "";
  for (const line of lines) out += answer(line);
  return out;
};

if (process.argv.includes("--dump")) {
  process.stdout.write(answerAll(), "latin1");
} else {
  let sink = 0;
  for (let i = 0; i < 3; i++) sink += answerAll().length; // let the JIT settle
  const times = [];
  let text = "";
  for (let i = 0; i < 5; i++) {
    const start = process.hrtime.bigint();
    text = answerAll();
    sink += text.charCodeAt(text.length - 1);
    times.push(Number(process.hrtime.bigint() - start));
  }
  times.sort((a, b) => a - b);
  console.log(JSON.stringify({
    nsPerRequest: times[2] / lines.length,
    requests: lines.length,
    sha256: createHash("sha256").update(text, "latin1").digest("hex"),
    sink,
  }));
}
