#!/usr/bin/python3
"""Side-by-side peer: NLTK's WordNet reader (Debian's python3-nltk) doing the builder's walk:
every noun and adjective lemma, exact lookups (the synsets that contain the lemma itself) in
the order noun, verb, adjective, adverb, the same picking rule.
Usage: nltk_walk.py SCRATCH_DIR [--dump FILE]  (SCRATCH_DIR: links to the database files plus lexnames)."""
import re
import sys
import time

from nltk.corpus.reader.wordnet import WordNetCorpusReader

UNUSABLE = re.compile(r'[|&@:"()_\-0-9]')
POS_NAMES = {"n": "Noun", "v": "Verb", "a": "Adjective", "r": "Adverb"}


def reads_as_positive_int32(word):
    if not re.fullmatch(r"[+-]?[0-9]+", word):
        return False
    return 0 < int(word) <= 2**31 - 1


def usable(word):
    return not UNUSABLE.search(word) and not all("A" <= c <= "Z" for c in word)


def walk(reader, group, out):
    offsets = reader._lemma_pos_offset_map
    lemmas = records = synsets = 0
    for lemma in reader.all_lemma_names(pos=group):
        lemmas += 1
        served = False
        for pos in "nvar":
            for offset in offsets.get(lemma, {}).get(pos, []):
                synset = reader.synset_from_pos_and_offset(pos, offset)
                synsets += 1
                if served:
                    continue
                words = synset.lemma_names()
                if any(reads_as_positive_int32(w) for w in words):
                    continue
                for w in words:
                    if usable(w):
                        records += 1
                        served = True
                        if out:
                            out.write(f"{POS_NAMES[group]}\t{lemma}\t{w}\t{POS_NAMES[pos]}\n")
                        break
    print(f"{POS_NAMES[group]}: {lemmas} lemmas, {records} records")
    return synsets


def main():
    start = time.monotonic()
    out = open(sys.argv[3], "w") if len(sys.argv) > 3 and sys.argv[2] == "--dump" else None
    reader = WordNetCorpusReader(sys.argv[1], None)
    synsets = walk(reader, "n", out) + walk(reader, "a", out)
    print(f"synsets returned: {synsets}\ntotal: {(time.monotonic() - start) * 1000:.1f} ms")


if __name__ == "__main__":
    main()
