#!/usr/bin/env bash
# Every content tool on inputs of 1x, 4x and 16x a base size, printing wall time and peak memory
# per byte of input, so that a tool growing slower or hungrier than its input shows at once.
# Run it before closing any work on the content pipeline.
#   wordnet            the WordNet database (one size: it is what it is)
#   curate             the WordNet builder's nouns and adjectives, given SCALE times
#   import-dictionary  shifted copies of the shipped dictionary, 5.6 MB a unit (16x: 90 MB)
#   generate-levels    the builder's nouns repeated SCALE times (16x: 175 MB)
#   build-chapters     a pool file from the nouns, its level lists repeated SCALE times
# Usage: bench/pipeline/every-tool.sh [BUILD_DIR] [WORDNET_DIR] [RUNS]
# TOOLS=path/to/glossring-tools measures another build; BEFORE=path/to/glossring-tools runs that
# build too, in turn with the measured one, and prints "before -> after". Medians of RUNS (1).
set -euo pipefail

build=${1:-build/bench}
wordnet=${2:-/usr/share/wordnet}
runs=${3:-1}
tools=${TOOLS:-$build/apps/glossring-tools}
before=${BEFORE:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$tools" wordnet "$wordnet" --store "$scratch/store.sqlite" --nouns-out "$scratch/nouns.json" \
  --adjectives-out "$scratch/adjectives.json" 2>/dev/null
"$tools" generate-levels "$scratch/nouns.json" -o "$scratch/pools.json" 2>/dev/null >/dev/null

# make-input TOOL SCALE: writes the input and prints its size in bytes and the arguments to run.
make_input() {
  local tool=$1 scale=$2
  case $tool in
    wordnet)
      du -cb "$wordnet"/data.* "$wordnet"/index.* | tail -1 | cut -f1
      echo "wordnet $wordnet --store $scratch/out.sqlite --nouns-out $scratch/out-n.json --adjectives-out $scratch/out-a.json"
      ;;
    curate)
      local files=() i
      for ((i = 0; i < scale; i++)); do files+=("$scratch/nouns.json" "$scratch/adjectives.json"); done
      echo $((scale * ($(stat -c %s "$scratch/nouns.json") + $(stat -c %s "$scratch/adjectives.json"))))
      echo "curate ${files[*]} --wordnet $wordnet -o $scratch/out.json"
      ;;
    import-dictionary)
      python3 "$here/../dictionary/shifted-copies.py" "$here/../../content/dictionary.ru.txt" "$scratch/in.txt" \
        "$(echo "5.625 * $scale" | bc -l)"
      stat -c %s "$scratch/in.txt"
      echo "import-dictionary $scratch/in.txt -o $scratch/out.json"
      ;;
    generate-levels | build-chapters)
      local source=$scratch/nouns.json head='{"words":[' tail=']}'
      [[ $tool == build-chapters ]] && source=$scratch/pools.json
      python3 - "$source" "$scratch/in.json" "$scale" <<'PY'
import json, sys
source, out, scale = sys.argv[1], sys.argv[2], int(sys.argv[3])
data = json.load(open(source, encoding="utf-8"))
for key, value in data.items():
    if isinstance(value, list):
        data[key] = value * scale
json.dump(data, open(out, "w", encoding="utf-8"), ensure_ascii=False, separators=(",", ":"))
PY
      stat -c %s "$scratch/in.json"
      echo "$tool $scratch/in.json -o $scratch/out.json"
      ;;
  esac
}

# measure BINARY ARGS...: "wall peak-KiB" of one run.
measure() {
  local binary=$1
  shift
  /usr/bin/time -f "%e %M" -o "$scratch/time" "$binary" "$@" >/dev/null 2>"$scratch/err" ||
    { cat "$scratch/err" >&2; exit 1; }
  cat "$scratch/time"
}

median() { sort -n | awk '{ v[NR] = $0 } END { print v[int((NR + 1) / 2)] }'; }

printf "%-18s %5s %10s %9s %12s %9s %14s\n" tool scale "input MB" "wall s" "ns per byte" "peak MiB" "memory / input"
for tool in wordnet curate import-dictionary generate-levels build-chapters; do
  for scale in 1 4 16; do
    [[ $tool == wordnet && $scale != 1 ]] && continue
    { read -r bytes; read -r -a args; } < <(make_input "$tool" "$scale")
    : >"$scratch/after"
    : >"$scratch/before"
    for ((run = 0; run < runs; run++)); do
      [[ -n $before ]] && measure "$before" "${args[@]}" >>"$scratch/before"
      measure "$tools" "${args[@]}" >>"$scratch/after"
    done
    line() {
      local wall peak
      wall=$(cut -d' ' -f1 "$1" | median)
      peak=$(cut -d' ' -f2 "$1" | median)
      awk -v w="$wall" -v p="$peak" -v b="$bytes" 'BEGIN {
        printf "%9.2f %12.1f %9.0f %14.2f", w, w * 1e9 / b, p / 1024, p * 1024 / b }'
    }
    printf "%-18s %4dx %10.1f" "$tool" "$scale" "$(echo "$bytes / 1000000" | bc -l)"
    if [[ -n $before ]]; then
      printf "  before%s\n%-35s  after %s\n" "$(line "$scratch/before")" "" "$(line "$scratch/after")"
    else
      printf "%s\n" "$(line "$scratch/after")"
    fi
  done
done
