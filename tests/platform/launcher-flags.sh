#!/bin/sh
# The launcher's answers to good and bad command lines. A bad flag value or asset root is refused
# with the usage and exit 2; a configuration that leaves the asset root (by "..", an absolute path or
# a symbolic link) is refused with exit 1 and an error naming it, never read. A headless run ends with
# the game; a battle with a fighter that cannot play goes back to the main menu, or, without one, ends
# the launcher with 1. Run from the project root.
arvex=$1
failed=0
scratch=$(mktemp -d)
trap 'chmod -R u+rwx "$scratch"; rm -rf "$scratch"' EXIT

fail() { echo "arvex $line: $*"; failed=1; }

# One case a line: the exit status, where the usage goes ("-": nowhere, an error on stderr instead),
# a text the answer holds, then the arguments (split on spaces; '' stands for an empty argument).
check() {
    while IFS='|' read -r code stream text args; do
        [ -z "$code" ] && continue
        line=$args
        set -f
        # shellcheck disable=SC2086
        set -- $args
        set +f
        for arg; do shift; [ "$arg" = "''" ] && arg=""; set -- "$@" "$arg"; done
        # A run that never ends fails its case (124) rather than the whole suite's time.
        if [ "$stream" = stdout ]; then out=$(timeout 300 "$arvex" "$@" 2>/dev/null); else out=$(timeout 300 "$arvex" "$@" 2>&1 >/dev/null); fi
        actual=$?
        [ "$actual" -eq "$code" ] || fail "exit $actual, expected $code"
        if [ "$stream" != - ] && ! printf '%s' "$out" | grep -q "usage: arvex"; then fail "no usage on $stream"; fi
        if [ "$stream" = - ] && printf '%s' "$out" | grep -q "usage: arvex"; then fail "usage where an error was due"; fi
        printf '%s' "$out" | grep -qF -- "$text" || fail "answer lacks \"$text\": $(printf '%s' "$out" | head -3)"
    done
}

# The asset roots and configurations the cases name: outside.json is a good configuration (so only a
# refusal can end the launcher with 1), reached from inside the root by links of every kind.
root=$scratch/root
mkdir -p "$root/config" "$scratch/outside-folder" "$scratch/locked"
cp assets/config/global.json "$scratch/outside.json"
cp assets/config/global.json "$scratch/outside-folder/global.json"
ln -s "$scratch/outside.json" "$root/config/link.json"
ln -s ../../outside.json "$root/config/relative-link.json"
ln -s "$scratch/outside-folder" "$root/config/folder"
ln -s "$scratch/nothing.json" "$root/config/dangling.json"
ln -s "$scratch" "$root/up"
: > "$scratch/file"
mkfifo "$root/config/pipe.json"
chmod 000 "$scratch/locked"

# Sample games with a fighter that cannot play (a character file that cannot be read, a model that
# is not there), each with no-menu.json: the CPU battle without a main menu to go back to.
for game in unreadable modelless; do
    cp -R assets "$scratch/$game"
    sed 's|"mainMenuScreen": "screens/main-menu.json"|"mainMenuScreen": null|' assets/config/cpu-vs-cpu.json \
        >"$scratch/$game/config/no-menu.json"
done
printf '{ "characterName": ' >"$scratch/unreadable/characters/brann.json"
rm "$scratch/modelless/templates/vela.json"

check <<CASES
0|stdout|--help|--help
2|stderr|unknown flag '--no-such-flag'|--no-such-flag
2|stderr|--frames needs|--frames
2|stderr|--frames needs|--frames abc
2|stderr|--frames needs|--frames 0
2|stderr|--frames needs|--frames -5
2|stderr|--frames needs|--frames 10x
2|stderr|--frames needs|--frames 1.5
2|stderr|--frames needs|--frames ''
2|stderr|--frames is out of range (at most 2147483647)|--frames 2147483648
2|stderr|--frames is out of range|--frames 99999999999999999999
2|stderr|--frames needs|--frames -99999999999999999999
2|stderr|--frames needs|--frames=
2|stderr|--frames needs|--frames=0
2|stderr|--frames is out of range|--frames=2147483648
2|stderr|--seed needs|--seed
2|stderr|--seed needs|--seed -1
2|stderr|--seed needs|--seed ''
2|stderr|--seed needs|--seed 0x10
2|stderr|--seed is out of range (at most 18446744073709551615)|--seed 18446744073709551616
2|stderr|--seed needs|--seed=-1
2|stderr|--headless takes no value|--headless=1
2|stderr|--events takes no value|--events=
2|stderr|unknown flag '--no-such-flag'|--no-such-flag=1
2|stderr|--assets needs a path|--assets
2|stderr|--assets needs a path|--assets ''
2|stderr|--config needs a path|--headless --config
2|stderr|--config needs a path|--headless --config ''
2|stderr|--settings needs a path|--settings
2|stderr|--settings needs a path|--settings ''
2|stderr|--screenshot needs a path|--screenshot
2|stderr|--screenshot needs a path|--screenshot ''
2|stderr|--screenshot needs a window|--headless --frames 5 --screenshot $scratch/shot.png
2|stderr|--screenshot needs a window|--screenshot=$scratch/shot.png --headless
2|stderr|'/no/such/folder' does not exist|--headless --assets /no/such/folder
2|stderr|'$scratch/file' is not a folder|--headless --assets $scratch/file
2|stderr|'$scratch/file/under' does not exist|--headless --assets $scratch/file/under
2|stderr|'$root/config/dangling.json' does not exist|--headless --assets $root/config/dangling.json
1|-|'../outside.json' leaves the asset root|--headless --frames 5 --assets $root --config ../outside.json
1|-|'config/../../outside.json' leaves the asset root|--headless --frames 5 --assets $root --config config/../../outside.json
1|-|'$scratch/outside.json' is not a relative path|--headless --frames 5 --assets $root --config $scratch/outside.json
1|-|'config/link.json' leads through the symbolic link|--headless --frames 5 --assets $root --config config/link.json
1|-|'config/relative-link.json' leads through the symbolic link|--headless --frames 5 --assets $root --config config/relative-link.json
1|-|'config/folder/global.json' leads through the symbolic link|--headless --frames 5 --assets $root --config config/folder/global.json
1|-|'config/dangling.json' leads through the symbolic link|--headless --frames 5 --assets $root --config config/dangling.json
1|-|'up/outside.json' leads through the symbolic link|--headless --frames 5 --assets $root --config up/outside.json
1|-|asset 'config' is not a file|--headless --frames 5 --config config
1|-|asset 'config/pipe.json' is not a file|--headless --frames 5 --assets $root --config config/pipe.json
1|-|configuration 'config/link.json' cannot be read|--headless --frames 5 --assets $root --config config/link.json
0|-|backend|--headless --frames 5 --assets $scratch/outside-folder/.. --config outside.json
0|-|backend|--headless --frames 5 --assets $root/up --config outside.json
0|-|backend|--headless --frames=5 --seed=3 --assets=$root/up --config=outside.json
0|-|the game has ended|--headless --config config/cpu-vs-cpu.json
1|-|Player 1 character 'characters/brann.json' cannot be played: the file could not be read|--headless --assets $scratch/unreadable --config config/no-menu.json
1|-|Player 2 character 'characters/vela.json' cannot be played: its model 'templates/vela.json' cannot be loaded|--headless --assets $scratch/modelless --config config/no-menu.json
0|-|Player 1 character 'characters/brann.json' cannot be played|--headless --frames 400 --assets $scratch/unreadable --config config/cpu-vs-cpu.json
CASES

# Whoever may read every folder (root) cannot be shown an unreadable one.
if [ "$(id -u)" -ne 0 ]; then
    check <<CASES
2|stderr|'$scratch/locked' cannot be read|--headless --assets $scratch/locked
CASES
fi
exit $failed
