#!/usr/bin/env bash
# The WordNet build side by side, in one run: load plus the walk of every noun and adjective
# lemma (synsets of each in all four parts of speech, the same picking) by our reader, by NLTK's
# WordNet reader (Debian's python3-nltk) and by the Princeton C library (Debian's wordnet-dev),
# over the same files, beside the whole `glossring-tools wordnet` command. Prints wall time and
# peak memory of each and the ratios to the whole command.
# Usage: bench/wordnet/side-by-side.sh [BUILD_DIR] [WORDNET_DIR]
# (install the peers with scripts/install-deps --bench; configure with -DGLOSSRING_BENCH=ON.)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/bench}
wordnet=${2:-/usr/share/wordnet}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# NLTK wants a lexnames file, which Debian does not ship: links to the files plus our own copy.
mkdir "$scratch/nltk"
for file in "$wordnet"/*; do ln -s "$file" "$scratch/nltk/"; done
cp "$here/lexnames" "$scratch/nltk/lexnames"

measure() {  # name, command...: prints the program's counts, then "name wall_s peak_kib"
  local name=$1
  shift
  /usr/bin/time -f "%e %M" -o "$scratch/$name.time" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err" ||
    { cat "$scratch/$name.err" >&2; exit 1; }
  grep records "$scratch/$name.out" | sed "s/^/  $name /"
  echo "$name $(cat "$scratch/$name.time")" >>"$scratch/results"
}

# The whole command first (load, walk, the database stored, both files written and synced),
# then our walk alone and the peers' walks.
measure tool bash -c '"$0" wordnet "$1" --store "$2/store.sqlite" --nouns-out "$2/n.json" --adjectives-out "$2/a.json" 2>&1' \
  "$build/apps/glossring-tools" "$wordnet" "$scratch"
measure ours "$build/bench/wordnet/wordnet_our_walk" "$wordnet"
measure nltk /usr/bin/python3 -W ignore "$here/nltk_walk.py" "$scratch/nltk"
measure clib env WNSEARCHDIR="$wordnet" "$build/bench/wordnet/wordnet_c_walk"

awk 'NR == 1 { base = $2 }
     { printf "%-5s %8.2f s wall %8.1f MiB peak   %6.1fx the tool time\n", $1, $2, $3 / 1024, ($2 > 0 ? $2 / (base > 0 ? base : 0.01) : 0) }' \
  "$scratch/results"
