#!/usr/bin/env bash
# The whole import-dictionary command on a made-up dictionary text of about MEGABYTES (default
# 100): wall time, throughput and peak memory per byte of input, best of RUNS (default 3).
# Usage: bench/dictionary/end-to-end.sh [BUILD_DIR] [MEGABYTES] [RUNS]
# TOOLS=path/to/glossring-tools measures another build of the tools on the same text.
# (configure with -DGLOSSRING_BENCH=ON for the text maker.)
set -euo pipefail

build=${1:-build/bench}
megabytes=${2:-100}
runs=${3:-3}
tools=${TOOLS:-$build/apps/glossring-tools}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$build/bench/dictionary/dictionary_text_maker" "$megabytes" "$scratch/dictionary.txt"
bytes=$(stat -c %s "$scratch/dictionary.txt")
for ((run = 1; run <= runs; run++)); do
  /usr/bin/time -f "%e %M" -o "$scratch/time" "$tools" import-dictionary "$scratch/dictionary.txt" \
    -o "$scratch/words.json" 2>"$scratch/err" || { cat "$scratch/err" >&2; exit 1; }
  cat "$scratch/time" >>"$scratch/results"
done
grep "import-dictionary:" "$scratch/err"
sort -n "$scratch/results" | head -1 | awk -v bytes="$bytes" '{
  printf "import-dictionary  %.1f MB input  %.2f s wall  %.1f MB/s  %.0f MiB peak  %.2f bytes of memory per input byte\n",
    bytes / 1e6, $1, bytes / 1e6 / ($1 > 0 ? $1 : 0.01), $2 / 1024, $2 * 1024 / bytes }'
