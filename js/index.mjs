// tonvista for JavaScript: the analysis of tonvista compiled to WebAssembly.
//   const tv = await (await import("tonvista")).default();
//   tv.report({ mask: 0xAB5, spelling: "flats" }).chords[0].roots  // ["C", "F", "G"]
// Each function answers as `tonvista-report --json` does, with objects and arrays of the same
// fields, and throws an Error with tonvista-report's message when a request is wrong.
import createModule from "./tonvista_wasm.mjs";

const KEYS = ["notes", "mask", "scale", "spelling", "spell", "chords", "symbols", "names", "unicode"];

// A call's arguments: (notes, options), (options) or, for degrees, (scale, options).
function request(first, options, firstKey) {
  let given = options ?? {};
  if (typeof first === "string" || Array.isArray(first)) {
    given = { ...given, [firstKey]: first };
  } else if (first !== undefined && first !== null) {
    if (options !== undefined) throw new TypeError("give the options once, as the last argument");
    given = first;
  }
  if (typeof given !== "object") throw new TypeError("the options are an object");
  for (const key of Object.keys(given)) {
    if (!KEYS.includes(key)) throw new TypeError(`unknown option '${key}' (known: ${KEYS.join(", ")})`);
  }
  let notes = given.notes ?? [];
  if (typeof notes === "string") notes = notes.split(/\s+/).filter((note) => note !== "");
  if (!Array.isArray(notes) || notes.some((note) => typeof note !== "string")) {
    throw new TypeError("notes are strings, as [\"C\", \"E\", \"G\"] or \"C E G\"");
  }
  const mask = given.mask ?? null;
  if (mask !== null && !Number.isInteger(mask)) throw new TypeError("mask is an integer, as 0xAB5");
  let chords = given.chords ?? "";
  if (Array.isArray(chords)) chords = chords.join(",");
  const text = (key) => {
    const value = given[key] ?? "";
    if (typeof value !== "string") throw new TypeError(`${key} is a string`);
    return value;
  };
  const fields = [text("scale"), text("spelling") || "auto", text("spell"),
    typeof chords === "string" ? chords : text("chords"), text("symbols"), text("names")];
  return { fields, notes, mask: mask ?? NaN, unicode: Boolean(given.unicode) };
}

export default async function load() {
  const wasm = await createModule();
  // The fields as one string, each ended by a NUL (TonvistaWasm.cpp); an answer that starts
  // with a NUL is an error.
  const ask = (action, { fields, notes, mask, unicode }) => {
    for (const text of [...fields, ...notes]) {
      if (text.includes("\0")) throw new Error(wasm.refuse(text));
    }
    let joined = action + "\0" + fields.join("\0") + "\0";
    for (const note of notes) joined += note + "\0";
    const answer = wasm.ask(joined, mask, unicode);
    if (answer.charCodeAt(0) === 0) throw new Error(answer.slice(1));
    return JSON.parse(answer);
  };
  return Object.freeze({
    report: (notes, options) => ask("report", request(notes, options, "notes")),
    which: (notes, options) => ask("which", request(notes, options, "notes")),
    name: (notes, options) => ask("name", request(notes, options, "notes")),
    degrees: (scale, options) => ask("degrees", request(scale, options, "scale")),
    listScales: (options) => ask("listScales", request(options, undefined, "notes")),
  });
}
