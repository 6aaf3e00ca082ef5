#!/bin/sh
# The game as a packager installs it: `cmake --install` into a scratch prefix gives a launcher that
# starts headless from a folder without assets, finds the installed ones beside itself (also after the
# prefix moves), and whose second start leaves the settings file it wrote alone.
#   installed-game.sh CMAKE BUILD-DIR
cmake=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*"; exit 1; }

"$cmake" --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1 || fail "install failed: $(cat "$scratch/install.log")"
for file in bin/arvex share/arvex/config/global.json share/arvex/README.md; do
    [ -e "$scratch/prefix/$file" ] || fail "not installed: $file"
done
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere" || exit 1
settings=$scratch/config/arvex/settings.json

# One headless start of the launcher at $1, its log in $scratch/log; it must name $2 as its assets.
start() {
    XDG_CONFIG_HOME=$scratch/config "$1" --headless --frames 120 >/dev/null 2>"$scratch/log" ||
        fail "$1 failed: $(tail -5 "$scratch/log")"
    grep -qF "assets in '$2'" "$scratch/log" || fail "$1 did not use the installed assets: $(head -3 "$scratch/log")"
    ! grep -q "\[error\]" "$scratch/log" || fail "$1 logged an error: $(grep "\[error\]" "$scratch/log" | head -3)"
}

start "$scratch/prefix/bin/arvex" "$scratch/prefix/share/arvex"
[ -f "$settings" ] || fail "the first start wrote no settings file"
before=$(ls -i "$settings"; cat "$settings")
mv "$scratch/prefix" "$scratch/moved"
start "$scratch/moved/bin/arvex" "$scratch/moved/share/arvex"
[ "$(ls -i "$settings"; cat "$settings")" = "$before" ] || fail "a start without a change wrote the settings file"
