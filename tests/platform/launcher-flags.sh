#!/bin/sh
# The launcher's answers to good and bad command lines: usage and exit codes.
arvex=$1
failed=0
expect() {  # expected-exit stream args...
    code=$1 stream=$2
    shift 2
    if [ "$stream" = stdout ]; then out=$("$arvex" "$@" 2>/dev/null); else out=$("$arvex" "$@" 2>&1 >/dev/null); fi
    actual=$?
    if [ "$actual" -ne "$code" ] || ! printf '%s' "$out" | grep -q "usage: arvex"; then
        echo "arvex $*: exit $actual, expected $code with usage on $stream"
        failed=1
    fi
}
expect 0 stdout --help
expect 2 stderr --no-such-flag
expect 2 stderr --frames
expect 2 stderr --frames abc
expect 2 stderr --frames 0
expect 2 stderr --seed -1
expect 2 stderr --assets
expect 2 stderr --headless --assets /no/such/folder
expect 2 stderr --headless --frames 10x
exit $failed
