// tonvista-report beside the JavaScript music-theory library tonal, where tonal is right:
// the triads and seventh chords of the seven modes on twelve tonics, spelled letter by letter,
// and, for every chord type both know on every root in every inversion, that the name
// tonvista-report puts first is among tonal's names for those notes.
//
//   node tonal_crosscheck.cjs PEER_DIR TONVISTA_REPORT
// PEER_DIR holds node_modules/tonal (bench/analysis/peer). Exits 1 on a difference.
"use strict";
const { createRequire } = require("node:module");
const { execFileSync } = require("node:child_process");
const path = require("node:path");

const [peerDir, program] = process.argv.slice(2);
const { Chord, Mode, Note } = createRequire(path.resolve(peerDir, "package.json"))("tonal");

const ask = (lines) =>
  execFileSync(program, ["--batch", "--json"], { input: lines.join("\n") + "\n" })
    .toString().trim().split("\n").map((line) => JSON.parse(line));

let failures = 0;
const fail = (what) => {
  if (failures++ < 20) console.error("FAIL: " + what);
};

// Degrees. tonal writes Maj7 where we write maj7.
const modes = ["ionian", "dorian", "phrygian", "lydian", "mixolydian", "aeolian", "locrian"];
const tonics = ["C", "Db", "D", "Eb", "E", "F", "F#", "Gb", "G", "Ab", "A", "Bb", "B", "C#", "D#", "G#"];
const asked = [];
for (const mode of modes) for (const tonic of tonics) asked.push({ mode, tonic });
const degreeAnswers = ask(asked.map(({ mode, tonic }) => `--degrees --scale ${tonic} ${mode}`));
asked.forEach(({ mode, tonic }, i) => {
  const triads = Mode.triads(mode, tonic);
  const sevenths = Mode.seventhChords(mode, tonic).map((s) => s.replace("Maj7", "maj7"));
  degreeAnswers[i].degrees.forEach((d, k) => {
    const where = `${tonic} ${mode} degree ${k + 1}`;
    if (d.triad.symbol !== triads[k]) fail(`${where}: triad ${d.triad.symbol}, tonal ${triads[k]}`);
    if (d.seventh.symbol !== sevenths[k]) fail(`${where}: seventh ${d.seventh.symbol}, tonal ${sevenths[k]}`);
    const notes = Chord.get(Mode.seventhChords(mode, tonic)[k]).notes;
    if (d.seventh.notes.join(" ") !== notes.join(" "))
      fail(`${where}: ${d.seventh.notes.join(" ")}, tonal ${notes.join(" ")}`);
  });
});

// Names: our symbol in tonal's spelling of symbols (M for the major triad, maj7, dim7 ...).
const types = { major: [0, 4, 7], minor: [0, 3, 7], dim: [0, 3, 6], aug: [0, 4, 8],
  sus2: [0, 2, 7], sus4: [0, 5, 7], maj7: [0, 4, 7, 11], m7: [0, 3, 7, 10], "7": [0, 4, 7, 10],
  dim7: [0, 3, 6, 9], m7b5: [0, 3, 6, 10], "6": [0, 4, 7, 9], m6: [0, 3, 7, 9],
  "7sus4": [0, 5, 7, 10] };  // not mMaj7: tonal writes it m/ma7, a slash of its own
const sharps = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"];
const chords = [];
for (const [type, intervals] of Object.entries(types)) {
  for (let root = 0; root < 12; root++) {
    for (let k = 0; k < intervals.length; k++) {
      const turned = intervals.slice(k).concat(intervals.slice(0, k));
      chords.push({ type, notes: turned.map((s) => sharps[(root + s) % 12]) });
    }
  }
}
const nameAnswers = ask(chords.map(({ notes }) => "--name " + notes.join(" ")));
chords.forEach(({ type, notes }, i) => {
  const ours = nameAnswers[i].names[0];
  const theirs = Chord.detect(notes);
  if (!ours) return fail(`${notes.join(" ")} (${type}): no name`);
  // tonal calls mMaj7 "mMaj7" and the augmented triad "aug"; both as ours.
  // tonal writes the root and bass as given (D#M/G, C#M/F); we may respell the root where its
  // chord would need a double sign (Eb/G) and spell the bass from it (C#/E#): compare sounds.
  const ourSuffix = ours.symbol.split("/")[0].slice(ours.root.length);
  const found = theirs.some((symbol) => {
    const [theirChord, theirBass] = symbol.split("/");
    const tonic = /^[A-G][#b]*/.exec(theirChord)[0];
    const suffix = theirChord.slice(tonic.length);
    const sameBass = theirBass ? Note.chroma(theirBass) === Note.chroma(ours.bass) : ours.symbol.indexOf("/") < 0;
    return (suffix === ourSuffix || (suffix === "M" && ourSuffix === "")) && sameBass &&
      Note.chroma(tonic) === Note.chroma(ours.root);
  });
  if (!found) fail(`${notes.join(" ")} (${type}): ours ${ours.symbol}, tonal's ${theirs.join(", ")}`);
});

console.log(`${asked.length * 7} degrees and ${chords.length} chords compared, ${failures} differences`);
process.exit(failures ? 1 : 0);
