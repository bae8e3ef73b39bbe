"""One table of requests (answers.json), answered by tonvista-report --json, the C++ API, the
Python module and the JavaScript package: every answer must be the same, field by field, and
every wrong request must fail with the same message.

Run by CTest with TONVISTA_REPORT, TONVISTA_ANSWER_TABLE (the C++ column) and, where the
JavaScript package was built, TONVISTA_JS_TABLE (node answering the table)."""

import json
import os
import pathlib
import subprocess

import pytest

import tonvista

TABLE_PATH = pathlib.Path(__file__).with_name("answers.json")
TABLE = json.loads(TABLE_PATH.read_text())
PROGRAM = "tonvista-report: "


def row_id(row):
    return " ".join([row["call"]] + row["cli"])


def column(environment_name, missing_reason):
    """The answers of a program that answers the whole table, one line a row."""
    program = os.environ.get(environment_name)
    if not program:
        return None, missing_reason
    out = subprocess.run(program.split() + [str(TABLE_PATH)], check=True, capture_output=True,
                         text=True).stdout
    lines = out.splitlines()
    assert len(lines) == len(TABLE), f"{program} answered {len(lines)} of {len(TABLE)} rows"
    return [line.removeprefix("error: ") if line.startswith("error: ") else json.loads(line)
            for line in lines], None


CPP, CPP_MISSING = column("TONVISTA_ANSWER_TABLE", "the C++ table program was not built")
JS, JS_MISSING = column("TONVISTA_JS_TABLE",
                        "emscripten not found: the JavaScript package is not built")


def from_cli(row):
    run = subprocess.run([os.environ["TONVISTA_REPORT"], "--json"] + row["cli"],
                         capture_output=True, text=True)
    if run.returncode == 0:
        assert run.stderr == ""
        return json.loads(run.stdout)
    assert run.stdout == ""
    assert run.stderr.startswith(PROGRAM) and run.stderr.endswith("\n"), run.stderr
    return run.stderr[len(PROGRAM):-1]


def from_python(row):
    ask = dict(row["ask"])
    call = getattr(tonvista, row["call"])
    try:
        if row["call"] == "degrees":
            return call(ask.pop("scale"), **ask)
        if row["call"] == "list_scales":
            return call(**ask)
        return call(ask.pop("notes", None), **ask)
    except ValueError as error:
        return str(error)


def differences(expected, actual, path="$"):
    """Where two answers part, field by field."""
    if isinstance(expected, dict) and isinstance(actual, dict):
        found = []
        for key in expected.keys() | actual.keys():
            if key not in actual or key not in expected:
                found.append(f"{path}.{key}: only in {'expected' if key in expected else 'actual'}")
            else:
                found += differences(expected[key], actual[key], f"{path}.{key}")
        return found
    if isinstance(expected, list) and isinstance(actual, list):
        if len(expected) != len(actual):
            return [f"{path}: {len(expected)} items, {len(actual)} given"]
        found = []
        for i, (a, b) in enumerate(zip(expected, actual)):
            found += differences(a, b, f"{path}[{i}]")
        return found
    if type(expected) is not type(actual) or expected != actual:
        return [f"{path}: {expected!r} != {actual!r}"]
    return []


@pytest.mark.parametrize("index", range(len(TABLE)), ids=[row_id(r) for r in TABLE])
@pytest.mark.parametrize("language", ["C++", "Python", "JavaScript"])
def test_same_answer_as_the_command_line(language, index):
    row = TABLE[index]
    if language == "C++":
        if CPP is None:
            pytest.skip(CPP_MISSING)
        actual = CPP[index]
    elif language == "JavaScript":
        if JS is None:
            pytest.skip(JS_MISSING)
        actual = JS[index]
    else:
        actual = from_python(row)
    expected = from_cli(row)
    assert differences(expected, actual) == []

