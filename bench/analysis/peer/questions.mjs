// The peer figures for tonvista-report's other questions, answered in JavaScript with tonal on
// the same request lines, as JSON lines of the same kind:
//   --name NOTE...              Chord.detect, then Chord.get for each name's notes
//   --degrees --scale T MODE    Mode.triads and Mode.seventhChords, Chord.get for the notes
//   --chords all --mask N       every chord type of tonal's dictionary that tonvista's catalogue
//                               also has, on every root (Chord.getChord), kept where all its
//                               notes are in the set
//
//   node questions.mjs REQUESTS           prints {"nsPerRequest": ..., "requests": N}
//   node questions.mjs REQUESTS --dump    writes the answers to standard output

import { readFileSync } from "node:fs";
import { Chord, Mode, Note } from "tonal";

// tonal's symbol for each type of tonvista's catalogue beyond the report's ten, and the ten.
const TYPES = ["M", "m", "dim", "aug", "sus2", "sus4", "5", "maj7", "m7", "7", "dim7", "m7b5",
  "7#5", "mMaj7", "maj7#5", "6", "m6", "7sus4", "add9", "9", "m9", "maj9", "7b9", "7#9"];
const ROOTS = ["C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"];

const quoted = (names) => "[" + names.map((n) => `"${n}"`).join(",") + "]";

function name(words) {
  const notes = words;
  const out = Chord.detect(notes).map((symbol) => {
    const chord = Chord.get(symbol);
    return `{"symbol":"${symbol}","root":"${chord.tonic}","type":"${chord.type}",` +
      `"intervals":[${chord.intervals.join(",")}],"notes":${quoted(chord.notes)}}`;
  });
  return `{"notes":${quoted(notes)},"bass":"${notes[0]}","names":[${out.join(",")}]}\n`;
}

function degrees(tonic, mode) {
  const triads = Mode.triads(mode, tonic);
  const sevenths = Mode.seventhChords(mode, tonic);
  const out = triads.map((triad, i) => {
    const t = Chord.get(triad);
    const s = Chord.get(sevenths[i]);
    return `{"degree":${i + 1},"root":"${t.tonic}","triad":{"symbol":"${triad}","notes":${quoted(t.notes)}},` +
      `"seventh":{"symbol":"${sevenths[i]}","notes":${quoted(s.notes)}}}`;
  });
  return `{"scale":{"tonic":"${tonic}","name":"${mode}"},"degrees":[${out.join(",")}]}\n`;
}

function chords(mask) {
  const out = TYPES.map((type) => {
    const roots = [];
    for (const root of ROOTS) {
      const notes = Chord.getChord(type, root).notes;
      if (notes.every((n) => mask & (1 << Note.chroma(n)))) roots.push(root);
    }
    return `{"type":"${type}","roots":${quoted(roots)}}`;
  });
  return `{"mask":${mask},"chords":[${out.join(",")}]}\n`;
}

function answer(line) {
  const words = line.split(" ").filter((w) => w !== "");
  if (words[0] === "--name") return name(words.slice(1));
  if (words[0] === "--degrees") return degrees(words[2], words.slice(3).join(" "));
  if (words[0] === "--chords") return chords(Number(words[3]));
  throw new Error(`not a request of this benchmark: ${line}`);
}

const lines = readFileSync(process.argv[2], "latin1").split("\n");
if (lines[lines.length - 1] === "") lines.pop();
const answerAll = () => {
  let out = "";
  for (const line of lines) out += answer(line);
  return out;
};

if (process.argv.includes("--dump")) {
  process.stdout.write(answerAll());
} else {
  let sink = 0;
  for (let i = 0; i < 2; i++) sink += answerAll().length; // let the JIT settle
  const times = [];
  for (let i = 0; i < 5; i++) {
    const start = process.hrtime.bigint();
    const text = answerAll();
    sink += text.charCodeAt(text.length - 1);
    times.push(Number(process.hrtime.bigint() - start));
  }
  times.sort((a, b) => a - b);
  console.log(JSON.stringify({ nsPerRequest: times[2] / lines.length, requests: lines.length, sink }));
}
