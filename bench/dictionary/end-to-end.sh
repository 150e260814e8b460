#!/usr/bin/env bash
# The whole import-dictionary command on two dictionary texts of about MEGABYTES (default 100
# and 90): one made up by the text maker (many entries refused), and one of shifted copies of
# the shipped dictionary (nearly every entry kept, so the records and the output are largest).
# Wall time, throughput and peak memory per byte of input, best of RUNS (default 3), each beside
# its goal (at least 100 MB/s, at most 3 bytes of memory per input byte).
# Usage: bench/dictionary/end-to-end.sh [BUILD_DIR] [MEGABYTES] [RUNS] [SHIFTED_MEGABYTES]
# TOOLS=path/to/glossring-tools measures another build of the tools on the same texts.
# (configure with -DGLOSSRING_BENCH=ON for the text maker.)
set -euo pipefail

build=${1:-build/bench}
megabytes=${2:-100}
runs=${3:-3}
shifted=${4:-90}
tools=${TOOLS:-$build/apps/glossring-tools}
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$build/bench/dictionary/dictionary_text_maker" "$megabytes" "$scratch/made-up.txt"
python3 "$here/shifted-copies.py" "$here/../../content/dictionary.ru.txt" "$scratch/shifted.txt" "$shifted"
for text in made-up shifted; do
  bytes=$(stat -c %s "$scratch/$text.txt")
  rm -f "$scratch/results"
  for ((run = 1; run <= runs; run++)); do
    /usr/bin/time -f "%e %M" -o "$scratch/time" "$tools" import-dictionary "$scratch/$text.txt" \
      -o "$scratch/words.json" 2>"$scratch/err" || { cat "$scratch/err" >&2; exit 1; }
    cat "$scratch/time" >>"$scratch/results"
  done
  grep "import-dictionary:" "$scratch/err"
  sort -n "$scratch/results" | head -1 | awk -v bytes="$bytes" -v text="$text" '{
    printf "import-dictionary  %-8s %.1f MB input  %.2f s wall  %.1f MB/s (goal >= 100)  %.0f MiB peak  %.2f bytes of memory per input byte (goal <= 3)\n",
      text, bytes / 1e6, $1, bytes / 1e6 / ($1 > 0 ? $1 : 0.01), $2 / 1024, $2 * 1024 / bytes }'
done
