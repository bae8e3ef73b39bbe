// A wrong request throws an Error with tonvista-report's own message; a wrong type, a TypeError.
import assert from "node:assert/strict";
import { test } from "node:test";

const tv = await (await import("tonvista")).default();

test("wrong requests throw the command line's message", () => {
  const cases = [
    [() => tv.report(["C", "H"]), "'H' is not a note (a note is a letter A to G, optionally followed by # or b)"],
    [() => tv.degrees("D dorain"),
     "--scale 'D dorain': unknown scale 'dorain'; did you mean 'dorian'? (--list-scales shows every scale)"],
    [() => tv.report({ mask: 4096 }), "--mask '4096' is out of range (a mask is 0 to 4095, in decimal or as 0x hexadecimal)"],
    [() => tv.report("C E", { spelling: "doubles" }),
     "spelling 'doubles' is not a spelling (accepted: auto, sharps, flats, letters)"],
    // No command line can hold a NUL.
    [() => tv.report(["C", "E\0G"]), "'E\\x00G' holds a NUL character"],
    [() => tv.degrees("D\0 dorian"), "'D\\x00 dorian' holds a NUL character"],
  ];
  for (const [call, message] of cases) assert.throws(call, { name: "Error", message });
});

test("arguments of the wrong type throw a TypeError", () => {
  for (const call of [() => tv.report([1, 2]), () => tv.report({ mask: 1.5 }), () => tv.report({ tonic: "C" }),
                      () => tv.report({ scale: 5 })]) {
    assert.throws(call, TypeError);
  }
});

test("the module answers again after an error", () => {
  assert.throws(() => tv.name(["X"]));
  assert.deepEqual(tv.name("E G C").names[0].symbol, "C/E");
});
