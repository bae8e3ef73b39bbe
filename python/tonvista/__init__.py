"""Scales and the chords they hold: the analysis of tonvista for Python.

Each function answers as ``tonvista-report --json`` does, with plain dicts and lists of the
same fields, and raises ValueError with tonvista-report's message when a request is wrong::

    >>> import tonvista
    >>> tonvista.report(["F", "G", "A", "Bb", "C", "D", "E"])["chords"][0]["roots"]
    ['C', 'F', 'Bb']
    >>> tonvista.name(["E", "G", "C"])["names"][0]["symbol"]
    'C/E'

Keywords (the options of tonvista-report):
    mask      bits 0 (C) to 11 (B) instead of notes, as 0xAB5
    scale     a scale by name, as "D dorian" (instead of notes)
    spelling  "auto" (the default: by the notes' own rule), "sharps", "flats" or "letters"
    spell     "plain" or "letters"
    chords    "all", or chord types as a list or a comma-separated text: ["maj7", "m7"]
    symbols   "letters" or "symbolic"
    names     "english", "german" or "latin": the system notes are given and named in
    unicode   True for the sharp and flat signs
"""

import json as _json

from . import _tonvista

__all__ = ["report", "which", "name", "degrees", "list_scales"]


def _ask(action, notes, mask=None, scale=None, spelling="auto", spell=None, chords=None,
         symbols=None, names=None, unicode=False):
    if notes is None:
        notes = []
    elif isinstance(notes, str):
        notes = notes.split()
    else:
        notes = list(notes)
    for note in notes:
        if not isinstance(note, str):
            raise TypeError(f"a note is a str, not {type(note).__name__}")
    if mask is not None:
        if isinstance(mask, bool) or not isinstance(mask, int):
            raise TypeError(f"mask is an int, not {type(mask).__name__}")
        # Beyond 64 bits it is out of range all the same, and tonvista-report says so.
        mask = max(min(mask, 2**63 - 1), -(2**63))
    if chords is not None and not isinstance(chords, str):
        chords = ",".join(chords)
    answer = _tonvista.ask(action, notes, mask, scale or "", spelling or "auto", spell or "",
                           chords or "", symbols or "", names or "", bool(unicode))
    return _json.loads(answer)


def report(notes=None, **options):
    """The report of a scale: its notes and, for each chord type, every root it is built on."""
    return _ask("report", notes, **options)


def which(notes=None, **options):
    """Every scale of the catalogue that holds the notes."""
    return _ask("which", notes, **options)


def name(notes, **options):
    """Every reading of the notes as a chord, the first note the bass."""
    return _ask("name", notes, **options)


def degrees(scale, **options):
    """The chords of every degree of a scale, as "A harmonic minor"."""
    return _ask("degrees", None, scale=scale, **options)


def list_scales(**options):
    """The scale catalogue: each scale's names and semitones."""
    return _ask("list_scales", None, **options)
