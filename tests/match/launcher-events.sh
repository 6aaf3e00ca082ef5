#!/bin/sh
# The launcher's game flags: --events owns stdout with one JSON object a line, and a configuration
# that cannot be read is reported while the game still starts.
arvex=$1
failed=0

out=$("$arvex" --headless --frames 120 --events 2>/dev/null)
code=$?
if [ "$code" -ne 0 ]; then echo "--events: exit $code"; failed=1; fi
stray=$(printf '%s\n' "$out" | grep -v '^$' | grep -v '^{"frame":[0-9][0-9]*,"event":"On[A-Za-z]*"\(,.*\)\{0,1\}}$')
if [ -n "$stray" ]; then echo "--events: not an event line: $stray"; failed=1; fi

err=$("$arvex" --headless --frames 5 --config config/no-such-file.json 2>&1 >/dev/null)
code=$?
if [ "$code" -ne 0 ]; then echo "missing --config: exit $code"; failed=1; fi
if ! printf '%s' "$err" | grep -q "no-such-file.json"; then echo "missing --config: not reported"; failed=1; fi

"$arvex" --headless --config >/dev/null 2>&1
code=$?
if [ "$code" -ne 2 ]; then echo "--config without a file: exit $code, expected 2"; failed=1; fi
exit $failed
