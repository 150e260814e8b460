#!/usr/bin/env bash
# generate-levels on a large JSON input: the WordNet builder's nouns repeated COPIES times
# (default 16, about 175 MB), the stem check on. Prints wall time and peak memory against the
# input's size, each beside its goal.
# Usage: bench/levels/json-input.sh [BUILD_DIR] [WORDNET_DIR] [COPIES]
# TOOLS=path/to/glossring-tools measures another build of the tools on the same input.
set -euo pipefail

build=${1:-build/bench}
wordnet=${2:-/usr/share/wordnet}
copies=${3:-16}
tools=${TOOLS:-$build/apps/glossring-tools}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$build/apps/glossring-tools" wordnet "$wordnet" --store "$scratch/store.sqlite" --nouns-out "$scratch/nouns.json" 2>/dev/null
python3 - "$scratch/nouns.json" "$scratch/many.json" "$copies" <<'PY'
import sys
text = open(sys.argv[1], encoding="utf-8").read()
head, tail = '{"words":[', ']}'
assert text.startswith(head) and text.endswith(tail)
inner = text[len(head):-len(tail)]
open(sys.argv[2], "w", encoding="utf-8").write(head + ",".join([inner] * int(sys.argv[3])) + tail)
PY
bytes=$(stat -c %s "$scratch/many.json")
/usr/bin/time -f "%e %M" -o "$scratch/time" "$tools" generate-levels "$scratch/many.json" -o "$scratch/pools.json" >/dev/null
awk -v bytes="$bytes" -v copies="$copies" '{
  printf "generate-levels on %dx WordNet nouns (%.1f MB)  %.2f s wall (goal <= 4 at 16x)  %.0f MiB peak  %.2fx the input (goal <= 3)\n",
    copies, bytes / 1e6, $1, $2 / 1024, $2 * 1024 / bytes }' "$scratch/time"
