// Answers each request of a table (tests/library/answers.json) through the JavaScript package,
// one line each: the JSON answer, or "error: " and the message (test_same_answers.py).
import { readFileSync } from "node:fs";

const tv = await (await import("tonvista")).default();
const table = JSON.parse(readFileSync(process.argv[2], "utf8"));
const calls = { report: "report", which: "which", name: "name", degrees: "degrees", list_scales: "listScales" };
const lines = table.map((row) => {
  try {
    return JSON.stringify(tv[calls[row.call]](row.ask));
  } catch (error) {
    return `error: ${error.message}`;
  }
});
process.stdout.write(lines.map((line) => `${line}\n`).join(""));
