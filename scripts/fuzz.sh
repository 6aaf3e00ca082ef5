#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer, in
# a build directory of their own) and runs each for SECONDS, one after another, seeded from the
# sample game and the test fixtures. Stops at the first finding and prints where its input is.
#   scripts/fuzz.sh [SECONDS-PER-TARGET] [TARGET...]     (default 60; targets: every one)
# The corpus each run grows is kept in the build directory, so a longer run starts where the last ended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS-PER-TARGET] [TARGET...]" >&2; exit 2; }
build=${ARVEX_FUZZ_BUILD:-build-fuzz}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARVEX_FUZZ=ON -DARVEX_BUILD_TESTS=OFF \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" --target arvex_fuzzers

# The folders each target's seeds come from, and its dictionary.
declare -A seeds=(
  [config]="assets/config tests/fixtures/config"
  [character]="assets/characters tests/fixtures/characters"
  [move]="assets/moves tests/fixtures/moves tests/fixtures/fighter/moves tests/fixtures/combat"
  [aiset]="assets/ai"
  [stage]="assets/stages assets/templates tests/fixtures/platform/templates"
  [screen]="assets/screens tests/fixtures/screens tests/fixtures/platform/ui/screens"
  [settings]="fuzz/seeds/settings"
  [gltf]="assets/models tests/fixtures/gltf-samples"
  [airules]="fuzz/seeds/airules"
  [database]="fuzz/seeds/database"
  [banner]="fuzz/seeds/banner assets/screens/portraits tests/fixtures/platform/ui/pictures"
)
# Pictures take none.
declare -A dictionary=([airules]=fuzz/airules.dict [banner]=)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(config character move aiset stage screen settings gltf airules database banner)

# The fuzzers' scratch asset roots go to memory where there is some (every input is written as a
# file), in a folder of this run's own that goes at its end, also after a crash.
memory=/dev/shm
[ -d "$memory" ] && [ -w "$memory" ] || memory=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$memory/arvex-fuzz-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

for target in "${targets[@]}"; do
  [ -n "${seeds[$target]+set}" ] || { echo "unknown fuzz target '$target'" >&2; exit 2; }
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  # Named by content, so gathering again adds nothing twice.
  if [ "$target" = banner ]; then kinds=(-name '*.png' -o -name '*.jpg'); else
    kinds=(-name '*.json' -o -name '*.gltf' -o -name '*.glb' -o -name '*.bin' -o -name '*.txt'); fi
  find ${seeds[$target]} -type f \( "${kinds[@]}" \) -print0 |
    while IFS= read -r -d '' file; do cp "$file" "$corpus/$(sha1sum <"$file" | cut -c1-40)"; done
  dict=${dictionary[$target]-fuzz/json.dict}
  echo "== fuzz_$target for ${seconds}s"
  if ! "$build/fuzz/fuzz_$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      ${dict:+-dict="$dict"} -artifact_prefix="$findings/" -print_final_stats=1 \
      2>"$build/fuzz-$target.log"; then
    tail -n 60 "$build/fuzz-$target.log" >&2
    echo "fuzz_$target found a problem; its input: $(ls -t "$findings"/* 2>/dev/null | head -n 1)" >&2
    echo "replay it with: $build/fuzz/fuzz_$target <that file>" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$build/fuzz-$target.log" || true
done
echo "no finding in ${targets[*]}"
