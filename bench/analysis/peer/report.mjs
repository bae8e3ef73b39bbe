// The peer figure: the same 4096 chord reports (every scale, automatic sharps or flats) built
// in JavaScript, with the chord shapes taken from tonal's chord dictionary.
//
//   node report.mjs           prints {"nsPerReport": ..., "reports": 4096, "sha256": ...}
//   node report.mjs --dump    writes the 4096 reports, scale 0 to 4095, to standard output

import { createHash } from "node:crypto";
import { CHORD_SHAPES, FLATS, SHARPS } from "./chords.mjs";

// The report's label for each of the ten chord types, in report order.
const CHORDS = [
  "\r\nChords\r\nMajor:  ", "Minor:  ", "Major7:  ", "Minor7:  ", "Dom7:  ",
  "Dim:  ", "Aug:  ", "Dim7:  ", "Aug7:  ", "Dyad:  ",
].map((label, i) => ({ label, shape: CHORD_SHAPES[i] }));

function buildReport(set) {
  const names = set & 0x400 ? FLATS : SHARPS;
  let text = "Scale:  ";
  for (let pc = 0; pc < 12; pc++) if (set & (1 << pc)) text += " " + names[pc];
  text += "\r\n";
  // The scale repeated an octave up, so chords whose upper tones lie past B are found.
  const repeated = set | (set << 12);
  for (const { label, shape } of CHORDS) {
    text += label;
    for (let root = 0, s = shape; root < 12; root++, s <<= 1) {
      if ((s & repeated) === s) text += " " + names[root];
    }
    text += "\r\n";
  }
  return text;
}

if (process.argv.includes("--dump")) {
  let all = "";
  for (let set = 0; set < 4096; set++) all += buildReport(set);
  process.stdout.write(all, "latin1");
} else {
  let sink = 0;
  const round = () => {
    // Reading the last character makes V8 flatten the text into one string, as a finished
    // report is.
    for (let set = 0; set < 4096; set++) {
      const text = buildReport(set);
      sink += text.charCodeAt(text.length - 1);
    }
  };
  for (let i = 0; i < 50; i++) round(); // let the JIT settle
  let rounds = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  while (elapsed < 2_000_000_000n) {
    round();
    rounds++;
    elapsed = process.hrtime.bigint() - start;
  }
  const hash = createHash("sha256");
  for (let set = 0; set < 4096; set++) hash.update(buildReport(set), "latin1");
  console.log(JSON.stringify({
    nsPerReport: Number(elapsed) / (rounds * 4096),
    reports: 4096,
    sha256: hash.digest("hex"),
    sink,
  }));
}
