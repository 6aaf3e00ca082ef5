#!/usr/bin/env bash
# Soak: seeded CPU-vs-CPU matches of the sample game on the sanitizer build, several at once. Each
# match plays one variant of config/cpu-vs-cpu.json: the random or the fuzzy CPU, one of the six
# difficulties, Brann and Vela on either seat and in both mirror matches. Reported: crashes,
# sanitizer and leak reports, error lines in the log, and matches that never reach OnGameEnds.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    cat >&2 <<'EOF'
usage: scripts/soak.sh [-n MATCHES] [-j JOBS] [-f FRAMES] [-s FIRST_SEED] [-b BUILD]
  -n MATCHES    matches to play (default 20)
  -j JOBS       matches at once (default: the number of processors)
  -f FRAMES     frames each match runs (default 40000)
  -s FIRST_SEED seed of the first match; match i plays seed FIRST_SEED + i (default 1)
  -b BUILD      the sanitizer build holding arvex (default build-test)
EOF
    exit 2
}

matches=20
jobs=$(nproc)
# Three rounds of the full 99 s timer with their announcements take about 18500 frames; the rest
# leaves room for three drawn rounds more (each replayed) before a match counts as stalled.
frames=40000
first_seed=1
build=build-test
while getopts "n:j:f:s:b:" option; do
    case $option in
        n) matches=$OPTARG ;;
        j) jobs=$OPTARG ;;
        f) frames=$OPTARG ;;
        s) first_seed=$OPTARG ;;
        b) build=$OPTARG ;;
        *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 0 ] || usage
for number in "$matches" "$jobs" "$frames" "$first_seed"; do
    [[ $number =~ ^[0-9]+$ ]] || usage
done
[ "$matches" -ge 1 ] && [ "$jobs" -ge 1 ] && [ "$frames" -ge 1 ] || usage
arvex=$(realpath -m "$build/arvex")
if [ ! -x "$arvex" ]; then
    echo "soak: no launcher at $arvex (build it: cmake --build $build --target arvex)" >&2
    exit 2
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:use_tls=0}

# The launcher opens nothing outside its asset root, so the variants live in a copy of it.
work=$(mktemp -d "${TMPDIR:-/tmp}/arvex-soak.XXXXXX")
trap 'rm -rf "$work/assets"' EXIT
cp -r assets "$work/assets"
mkdir "$work/logs" "$work/results"
python3 - "$work/assets/config" >"$work/variants" <<'EOF'
import json, sys
folder = sys.argv[1]
with open(f"{folder}/cpu-vs-cpu.json") as f:
    base = json.load(f)
engines = {"random": "RandomAI", "fuzzy": "FuzzyAI"}
seats = [("brann", "vela"), ("vela", "brann"), ("brann", "brann"), ("vela", "vela")]
levels = [s["difficultyLevel"] for s in base["aiOptions"]["difficultySettings"]]
assert len(levels) == 6, levels
variants = []
for level in levels:
    for p1, p2 in seats:
        for engine, name in engines.items():
            config = json.loads(json.dumps(base))
            config["aiOptions"]["engine"] = name
            config["aiOptions"]["selectedDifficultyLevel"] = level
            config["p1CharStorage"] = f"characters/{p1}.json"
            config["p2CharStorage"] = f"characters/{p2}.json"
            variant = f"soak-{engine}-{level}-{p1}-{p2}"
            with open(f"{folder}/{variant}.json", "w") as f:
                json.dump(config, f, indent=2)
            variants.append(variant)
# Taken 7 apart (7 and 48 share no factor), so every 48 matches play each variant once and even
# the first 20 play both engines, every difficulty and every seating.
for i in range(len(variants)):
    print(variants[i * 7 % len(variants)])
EOF
mapfile -t variants <"$work/variants"

# One match: its findings as lines "kind: detail" in results/I (empty when clean), its output in logs/.
play() {
    local i=$1 seed=$(($2 + $1)) variant=$3
    local events=$work/logs/$i.events stderr=$work/logs/$i.stderr result=$work/results/$i status=0
    "$arvex" --headless --assets "$work/assets" --config "config/$variant.json" --settings "$work/logs/$i.settings.json" \
        --seed "$seed" --frames "$frames" --events >"$events" 2>"$stderr" || status=$?
    {
        if [ "$status" -gt 128 ]; then echo "crash: signal $(kill -l "$((status - 128))")"
        elif [ "$status" -ne 0 ]; then echo "crash: exit status $status"; fi
        grep -m1 -E 'ERROR: LeakSanitizer' "$stderr" | sed 's/^/leak: /' || true
        grep -m1 -E 'ERROR: (AddressSanitizer|UndefinedBehaviorSanitizer)|runtime error:' "$stderr" | sed 's/^/sanitizer: /' || true
        grep -m1 '^\[error\]' "$stderr" | sed 's/^/error line: /' || true
        # Where it stood tells a frozen game (no events for long) from one that plays on without end.
        grep -q '"event":"OnGameEnds"' "$events" ||
            echo "stall: no OnGameEnds in $frames frames (round $(grep -o '"round":[0-9]*' "$events" | tail -n 1 | cut -d: -f2)," \
                "$(grep -c '"event":"OnHit"' "$events") hits, last event at frame $(tail -n 1 "$events" | grep -o '^{"frame":[0-9]*' | cut -d: -f2))"
    } >"$result"
    if [ -s "$result" ]; then
        sed "s/^/soak: match $i (seed $seed, $variant): /" "$result"
    else
        rm -f "$events" "$stderr" "$work/logs/$i.settings.json"
    fi
}
export -f play
export work arvex frames

echo "soak: $matches matches on $arvex, $jobs at once, $frames frames each, seeds from $first_seed"
start=$SECONDS
for ((i = 0; i < matches; ++i)); do
    printf '%s %s %s\n' "$i" "$first_seed" "${variants[i % ${#variants[@]}]}"
done | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _ || true
elapsed=$((SECONDS - start))

count() { cat "$work"/results/* | grep -c "^$1:" || true; }
crashes=$(count crash) leaks=$(count leak) reports=$(count sanitizer) errors=$(count "error line") stalls=$(count stall)
played=$(find "$work/results" -type f | wc -l)
findings=$((crashes + leaks + reports + errors + stalls + matches - played))
echo "soak: $played of $matches matches played in ${elapsed} s; matches with a crash or failed exit: $crashes," \
    "a leak report: $leaks, a sanitizer report: $reports, error lines: $errors, no end (stall): $stalls"
if [ "$findings" -eq 0 ]; then
    rm -rf "$work"
    exit 0
fi
rm -rf "$work/assets"
echo "soak: FAILED; the logs of each match with a finding are in $work/logs" >&2
exit 1
