#!/usr/bin/env python3
"""Make the test files in $PEER_FILES (ASCII, LF line ends, trailing LF).
text-10M.txt / text-100M.txt : 100 visible characters + LF per line (101 bytes), 10,000,100 / 100,000,100 bytes (decimal MB: the 100 MB one stays below 100 MiB).
long-10M.txt                  : 10 lines of 1,000,000 bytes each (999,999 chars + LF), words separated by spaces.
lines-1M.txt                  : 1,000,000 lines of 9 letters + LF (10 MB).
empty-10M.txt                 : 10,000,000 lines, all empty but the last (10 MB).
Every file's last word is the unique token EOF-4f7c2a (the ready probe looks for it)."""
import os, random, sys

OUT = os.environ.get("PEER_FILES", "/tmp/tonvista-peers/files")
TOKEN = "EOF-4f7c2a"
WORDS = ("lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut "
         "labore et dolore magna aliqua enim ad minim veniam quis nostrud exercitation ullamco laboris "
         "nisi aliquip ex ea commodo consequat duis aute irure in reprehenderit voluptate velit esse "
         "cillum fugiat nulla pariatur excepteur sint occaecat cupidatat non proident sunt culpa qui "
         "officia deserunt mollit anim id est laborum").split()

def fill(rng, prefix, width):
    """prefix + random words, padded/cut to exactly `width` chars, ending in a non-space."""
    parts, n = [prefix], len(prefix)
    while n < width:
        w = rng.choice(WORDS)
        parts.append(w); n += len(w) + 1
    s = " ".join(parts)[:width]
    return s[:-1] + "x" if s.endswith(" ") else s

def lines_file(name, target_bytes, width=100):
    rng = random.Random(1)
    nlines = -(-target_bytes // (width + 1))
    with open(os.path.join(OUT, name), "w", newline="\n") as f:
        buf = []
        for i in range(nlines):
            if i == nlines - 1:
                s = fill(rng, "L%07d" % i, width - len(TOKEN) - 1) + " " + TOKEN
            else:
                s = fill(rng, "L%07d" % i, width)
            buf.append(s)
            if len(buf) == 10000:
                f.write("\n".join(buf) + "\n"); buf = []
        if buf:
            f.write("\n".join(buf) + "\n")

def short_lines_file(name, nlines, width):
    """nlines lines of `width` letters (0: empty lines) + LF; the last line is the token."""
    rng = random.Random(3)
    body = "\n" * (nlines - 1) if width == 0 else None
    with open(os.path.join(OUT, name), "w", newline="\n") as f:
        if body is not None:
            f.write(body)
        else:
            letters = "abcdefghijklmnopqrstuvwxyz"
            for start in range(0, nlines - 1, 100000):
                n = min(100000, nlines - 1 - start)
                f.write("".join("".join(rng.choice(letters) for _ in range(width)) + "\n" for _ in range(n)))
        f.write(TOKEN + "\n")

def long_file(name, nlines=10, linelen=1000 * 1000 - 1):
    rng = random.Random(2)
    with open(os.path.join(OUT, name), "w", newline="\n") as f:
        for i in range(nlines):
            if i == nlines - 1:
                s = fill(rng, "L%07d" % i, linelen - len(TOKEN) - 1) + " " + TOKEN
            else:
                s = fill(rng, "L%07d" % i, linelen)
            f.write(s + "\n")

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    lines_file("text-10M.txt", 10 * 1000 * 1000)
    lines_file("text-100M.txt", 100 * 1000 * 1000)
    long_file("long-10M.txt")
    short_lines_file("lines-1M.txt", 1000 * 1000, 9)
    short_lines_file("empty-10M.txt", 10 * 1000 * 1000, 0)
    for n in sorted(x for x in os.listdir(OUT) if x != "warmup.txt"):
        p = os.path.join(OUT, n)
        with open(p, "rb") as f:
            data = f.read()
        assert data.isascii() and data.endswith(TOKEN.encode() + b"\n") and data.count(TOKEN.encode()) == 1, n
        lens = sorted({len(l) for l in data.split(b"\n")[:-1]})
        print(f"{n}: {len(data)} bytes, {data.count(10)} lines, line lengths {lens[:5]}")
