#!/usr/bin/env bash
# Installs the Debian packages of the named sets (default: both). Safe to run again.
#   run  what the game needs to build and run (./run.sh)
#   dev  the run set and what the tests, fuzzing, benchmarks and content tools use (./test.sh, CI)
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config  # the compiler and the build
  libsdl2-dev libsdl2-mixer-dev                 # window, input and sound
  libepoxy-dev libgl1-mesa-dri                  # OpenGL, with the software renderer where no driver has one
  libimgui-dev                                  # menus and HUD drawing
  libfontconfig-dev fonts-dejavu-core           # the UI font, found through fontconfig
  libtinygltf-dev libglm-dev nlohmann-json3-dev libstb-dev  # models, maths, content files, images
  libfuzzylite-dev                              # the rule-based CPU opponent
  libcurl4-openssl-dev                          # remote settings and the promotion banner
)
dev_packages=(
  libgtest-dev                # the test programs
  xvfb xauth                  # windowed tests and screenshots on a machine without a display
  python3 openssl             # the soak's variants and the local HTTPS server of the services tests
  clang libclang-rt-14-dev    # the fuzz targets (libFuzzer)
  libbenchmark-dev            # the benchmarks
  sox espeak-ng               # tools/sounds/make-sounds.sh
)

sets=("$@")
[ ${#sets[@]} -gt 0 ] || sets=(dev)
packages=()
for set in "${sets[@]}"; do
  case "$set" in
    run) packages+=("${run_packages[@]}") ;;
    dev) packages+=("${run_packages[@]}" "${dev_packages[@]}") ;;
    *) echo "usage: $0 [run|dev]..." >&2; exit 2 ;;
  esac
done

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "All packages are installed."
  exit 0
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
