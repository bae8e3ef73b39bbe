// tonvista for JavaScript: objects with the fields of `tonvista-report --json`.

/** The options of tonvista-report, as keys. */
export interface Options {
  /** Notes, as ["F", "G", "A", "Bb"] or "F G A Bb"; in the system of `names` when given. */
  notes?: string[] | string;
  /** Bits 0 (C) to 11 (B), as 0xAB5, instead of notes. */
  mask?: number;
  /** A scale by name, as "D dorian", instead of notes. */
  scale?: string;
  /** "auto" (the default: by the notes' own rule), "sharps", "flats" or "letters". */
  spelling?: "auto" | "sharps" | "flats" | "letters";
  spell?: "plain" | "letters";
  /** "all", or chord types: ["maj7", "m7"] or "maj7,m7". */
  chords?: string[] | string;
  symbols?: "letters" | "symbolic";
  names?: "english" | "german" | "latin";
  /** The sharp and flat signs as Unicode characters. */
  unicode?: boolean;
}

export interface ChordLine {
  label: string;
  type: string;
  symbol: string;
  intervals: number[];
  roots: string[];
}

export interface Report {
  scale?: { tonic: string; name: string };
  notes: string[];
  mask: number;
  spelling: string;
  chords: ChordLine[];
  [field: string]: unknown;
}

export interface Chord {
  symbol: string;
  root: string;
  type: string;
  bass: string;
  intervals: number[];
  notes: string[];
}

export interface Names {
  notes: string[];
  bass: string;
  names: Chord[];
}

export interface Which {
  notes: string[];
  mask: number;
  matches: { tonic: string; scale: string; notes: string[]; mask: number }[];
}

export interface Degrees {
  scale: { tonic: string; name: string };
  degrees: { degree: number; numeral: string; root: string; [field: string]: unknown }[];
  [field: string]: unknown;
}

export interface Scales {
  scales: { names: string[]; semitones: number[] }[];
}

/** Each function throws an Error with tonvista-report's message when a request is wrong. */
export interface Tonvista {
  report(notes: string[] | string, options?: Options): Report;
  report(options: Options): Report;
  which(notes: string[] | string, options?: Options): Which;
  which(options: Options): Which;
  name(notes: string[] | string, options?: Options): Names;
  name(options: Options): Names;
  degrees(scale: string, options?: Options): Degrees;
  degrees(options: Options): Degrees;
  listScales(options?: Options): Scales;
}

/** Loads the WebAssembly module and resolves to the API. */
export default function load(): Promise<Tonvista>;
