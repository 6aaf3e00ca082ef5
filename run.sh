#!/usr/bin/env bash
# Builds Arvex and starts the sample game; extra arguments go to the game (see ./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARVEX_BUILD_TESTS=OFF
cmake --build build --target arvex
exec ./build/arvex "$@"
