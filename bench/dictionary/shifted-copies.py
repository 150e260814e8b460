# Writes a dictionary text of about MEGABYTES made of shifted copies of a dictionary text: copy k
# moves the letters of every headword and definition along the alphabet by the base-32 digits
# of k (one digit per letter, in turn), leaving the grammar markers, so each copy's entries are
# new words with new definitions: a large text nearly all of whose entries the import keeps.
# Usage: shifted-copies.py DICTIONARY OUT MEGABYTES
import re
import sys

src, out, megabytes = sys.argv[1], sys.argv[2], float(sys.argv[3])
text = open(src, encoding="utf-8", newline="").read()
upper = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
lower = upper.lower()
markers = {"м.", "ж.", "ср.", "прил."}
kept = bytearray(len(text))
for m in re.finditer(r"^  \S+ (\S+)", text, re.M):
    if m.group(1) in markers:
        kept[m.start(1):m.end(1)] = b"\1" * (m.end(1) - m.start(1))
# Each run of letters: where it starts, and whether it is shifted.
runs = [(m.start(), m.end()) for m in re.finditer("[" + upper + lower + "]+", text) if not kept[m.start()]]

def shifted(k):
    digits = []
    while True:
        digits.append(k % 32)
        k //= 32
        if k == 0:
            break
    tables = []
    for d in digits:
        table = {}
        for alphabet in (upper, lower):
            for i, c in enumerate(alphabet):
                table[ord(c)] = alphabet[(i + d) % 32]
        tables.append(table)
    pieces = []
    last = 0
    for start, end in runs:
        pieces.append(text[last:start])
        word = text[start:end]
        if len(tables) == 1:
            pieces.append(word.translate(tables[0]))
        else:
            pieces.append("".join(c.translate(tables[i % len(tables)]) for i, c in enumerate(word)))
        last = end
    pieces.append(text[last:])
    return "".join(pieces)

target = int(megabytes * 1e6)
written = 0
with open(out, "w", encoding="utf-8", newline="") as f:
    k = 0
    while written < target:
        piece = shifted(k)
        k += 1
        f.write(piece)
        written += len(piece.encode("utf-8"))
