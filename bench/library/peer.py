"""The same chord search in plain Python, as a peer for the Python module's figures: for a set
of pitch classes, every root of every chord type of tonvista's catalogue whose tones are all in
the set; and for a list of notes, every catalogue chord whose tones are exactly those notes.
The chord types and their intervals are taken from the module's own answer once, so both sides
search the same catalogue; the answers are dicts and lists of the same shape."""

SHARPS = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
FLATS = ["C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"]
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_class(note):
    if not note or note[0] not in LETTERS or any(c not in "#b" for c in note[1:]):
        raise ValueError(f"'{note}' is not a note")
    return (LETTERS[note[0]] + note.count("#") - note.count("b")) % 12


class ChordSearch:
    def __init__(self, types):
        # types: [(type, symbol, intervals)]
        self.types = [(t, s, list(i), sum(1 << (x % 12) for x in i)) for t, s, i in types]

    def report(self, mask, flats=False):
        names = FLATS if flats else SHARPS
        chords = []
        for kind, symbol, intervals, shape in self.types:
            roots = []
            for root in range(12):
                rotated = ((shape << root) | (shape >> (12 - root))) & 0xFFF
                if rotated & mask == rotated:
                    roots.append(names[root])
            chords.append({"type": kind, "symbol": symbol, "intervals": intervals, "roots": roots})
        return {"notes": [names[pc] for pc in range(12) if mask >> pc & 1], "mask": mask,
                "chords": chords}

    def name(self, notes):
        pcs = [pitch_class(n) for n in notes]
        mask = sum(1 << pc for pc in pcs)
        names = FLATS if any("b" in n for n in notes) else SHARPS
        found = []
        for root in sorted(set(pcs), key=pcs.index):
            for kind, symbol, intervals, shape in self.types:
                rotated = ((shape << root) | (shape >> (12 - root))) & 0xFFF
                if rotated == mask:
                    found.append({"symbol": names[root] + symbol, "root": names[root], "type": kind,
                                  "bass": notes[0], "intervals": intervals,
                                  "notes": [names[(root + i) % 12] for i in intervals]})
        return {"notes": list(notes), "bass": notes[0], "names": found}
