#!/usr/bin/env bash
# Cross-check: the records our reader's walk picks against those of the Princeton C library's
# walk (exact lookups, parts of speech in the order noun, verb, adjective, adverb), record by
# record: lemma group, lemma, word, part of speech and gloss. Exits non-zero on any difference.
# Usage: bench/wordnet/cross-check.sh [BUILD_DIR] [WORDNET_DIR]
# (BUILD_DIR configured with -DGLOSSRING_BENCH=ON; targets wordnet_our_walk wordnet_c_walk.)
set -euo pipefail

build=${1:-build/bench}
wordnet=${2:-/usr/share/wordnet}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$build/bench/wordnet/wordnet_our_walk" "$wordnet" --dump "$scratch/ours.tsv" | grep records
WNSEARCHDIR="$wordnet" "$build/bench/wordnet/wordnet_c_walk" --dump "$scratch/c.tsv" | grep records

# The C library hands the gloss back wrapped in parentheses; everything else is compared as is.
python3 - "$scratch/ours.tsv" "$scratch/c.tsv" <<'PY'
import sys
ours = [l.rstrip("\n").split("\t") for l in open(sys.argv[1], encoding="ascii")]
theirs = [l.rstrip("\n").split("\t") for l in open(sys.argv[2], encoding="ascii")]
differences = 0
for index in range(max(len(ours), len(theirs))):
    a = ours[index] if index < len(ours) else None
    b = theirs[index] if index < len(theirs) else None
    if b is not None and b[4].startswith("(") and b[4].endswith(")"):
        b[4] = b[4][1:-1]
    if a != b:
        differences += 1
        if differences <= 10:
            print(f"record {index + 1}: ours {a} / C library {b}")
if differences == 0:
    for group in ("Noun", "Adjective"):
        print(f"{group}: the same {sum(1 for r in ours if r[0] == group)} records")
else:
    print(f"{differences} records differ")
sys.exit(1 if differences else 0)
PY
