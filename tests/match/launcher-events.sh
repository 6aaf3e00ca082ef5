#!/bin/sh
# The launcher's game flags: --events owns stdout with one JSON object a line, and a configuration
# that cannot be read (missing, broken JSON, not an object) is reported and ends the launcher with 1.
arvex=$1
failed=0

out=$("$arvex" --headless --frames 120 --events 2>/dev/null)
code=$?
if [ "$code" -ne 0 ]; then echo "--events: exit $code"; failed=1; fi
stray=$(printf '%s\n' "$out" | grep -v '^$' | grep -v '^{"frame":[0-9][0-9]*,"event":"On[A-Za-z]*"\(,.*\)\{0,1\}}$')
if [ -n "$stray" ]; then echo "--events: not an event line: $stray"; failed=1; fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/config"
printf '{ "fps": 60, ' > "$scratch/config/broken.json"
printf '[1, 2]' > "$scratch/config/list.json"
for config in config/no-such-file.json config/broken.json config/list.json; do
  err=$("$arvex" --headless --frames 5 --assets "$scratch" --config "$config" 2>&1 >/dev/null)
  code=$?
  if [ "$code" -ne 1 ]; then echo "unreadable --config $config: exit $code, expected 1"; failed=1; fi
  if ! printf '%s' "$err" | grep -q "configuration '$config' cannot be read"; then echo "unreadable --config $config: not reported"; failed=1; fi
done

"$arvex" --headless --config >/dev/null 2>&1
code=$?
if [ "$code" -ne 2 ]; then echo "--config without a file: exit $code, expected 2"; failed=1; fi
exit $failed
