// What both peer scripts take from tonal's chord dictionary, and the two spellings they use.

import { ChordType, Interval } from "tonal";

// tonal's symbol for each of the report's ten chord types, in report order.
const SYMBOLS = ["M", "m", "maj7", "m7", "7", "dim", "aug", "dim7", "7#5", "5"];

// Each chord type's shape as a bit set: the root at bit 0, each tone at its distance in
// semitones, from tonal's intervals.
export const CHORD_SHAPES = SYMBOLS.map((symbol) => {
  const type = ChordType.get(symbol);
  if (type.empty) throw new Error(`tonal has no chord ${symbol}`);
  return type.intervals.reduce((bits, i) => bits | (1 << (Interval.semitones(i) % 12)), 0);
});

// Each chord type's tones as semitones above the root, from tonal's intervals, as the JSON
// answers list them.
export const CHORD_INTERVALS = SYMBOLS.map((symbol) =>
  ChordType.get(symbol).intervals.map((i) => Interval.semitones(i)));

export const SHARPS = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"];
export const FLATS = ["C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"];
