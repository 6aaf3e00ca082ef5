#!/usr/bin/env bash
# Writes every sound of the sample game into assets/audio/ (or into the folder given as the only
# argument). Run it from anywhere: tools/sounds/make-sounds.sh. Its output is committed, so only run
# it after changing a sound here; two runs give the same bytes. Needs sox and espeak-ng.
set -euo pipefail
export LC_ALL=C

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${1:-$root/assets/audio}
mkdir -p "$out/announcer" "$out/music"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=22050
# Sounds are synthesised from an empty input at twice our rate (square and saw waves alias less,
# and plucked strings need it) and resampled as they are written. Lengths in samples count
# samples of that input, so they are doubled.
synthesis=(-r $((rate * 2)) -c 1 -n)

# Every sox call runs in repeatable mode (fixed noise and dither seeds) and speaks only of errors.
sx() { sox -R -V1 "$@"; }

# A layer of a sound, synthesised into the work folder. Its source starts 10 dB down so that no
# filter after it clips, and it ends at a peak of -12 dB, so up to four layers mix without clipping
# and the volumes given to a mix are the layers' relative peaks.
layer() { # name, synth arguments as one word list, effects...
  local name=$1 source=$2; shift 2
  # shellcheck disable=SC2086
  sx "${synthesis[@]}" -r $rate -b 32 "$work/$name.sox" synth $source gain -10 "$@" gain -n -12
}

# Mixes layers of the work folder (volume and name pairs) into a file, then applies the effects.
# The effects run on the finished mix: positions counted from its end would otherwise be taken from
# the first layer's length instead of the longest one's.
combine() { # output file, volume name [volume name...], --, effects...
  local target=$1 inputs=(-m) format=()
  shift
  while [ "$1" != -- ]; do inputs+=(-v "$1" "$work/$2.sox"); shift 2; done
  shift
  [ ${#inputs[@]} -eq 4 ] && inputs=("${inputs[@]:1}") # a single layer is not mixed
  sx "${inputs[@]}" "$work/mix.sox"
  [[ $target == *.wav ]] && format=(-b 16)
  sx "$work/mix.sox" "${format[@]}" "$target" "$@"
}

# A finished sound: its peak at -1 dB and very short fades at both ends, so that none starts or
# stops on a click.
mix_effect() { # output file, volume name [volume name...]
  combine "$@" -- norm -1 fade h 0.001 -0 0.004
}

# ---------------------------------------------------------------------------------------------
# Fight effects
# ---------------------------------------------------------------------------------------------

# Hits grow in body and length with strength: a bright slap for a jab, a low punch for a heavy.
layer weak_slap "0.11 whitenoise" highpass 1800 lowpass 7000 fade l 0 0.11 0.105
layer weak_body "0.09 sine 260/120" fade l 0.002 0.09 0.085
mix_effect "$out/hit-weak.wav" 0.5 weak_slap 1 weak_body

layer medium_slap "0.18 pinknoise" bandpass 1400 0.8q fade l 0 0.18 0.17
layer medium_body "0.16 sine 180/70" overdrive 8 fade l 0.002 0.16 0.15
layer medium_snap "0.02 whitenoise" highpass 3000 fade l 0 0.02 0.019
mix_effect "$out/hit-medium.wav" 0.7 medium_slap 1 medium_body 0.5 medium_snap

layer heavy_crack "0.03 whitenoise" highpass 2000 fade l 0 0.03 0.028
layer heavy_thump "0.32 brownnoise" lowpass 1400 fade l 0 0.32 0.3
layer heavy_body "0.3 sine 120/42" overdrive 18 fade l 0.002 0.3 0.28
combine "$work/heavy_dry.sox" 0.6 heavy_crack 0.8 heavy_thump 1 heavy_body -- \
  pad 0 0.12 reverb 20 60 25 fade l 0 0.44 0.2
mix_effect "$out/hit-heavy.wav" 1 heavy_dry

# A counter hit is a heavy hit with a bell on top, so it reads at once over the crowd of sounds.
layer counter_bell "0.6 pluck 1760 synth 0.6 pluck mix 2637" fade l 0 0.6 0.5
mix_effect "$out/counter-hit.wav" 1 heavy_dry 0.6 counter_bell

# A block is dull: the guard takes the blow, a short clack over a muffled thud.
layer block_clack "0.025 square 900" highpass 600 fade l 0.001 0.025 0.02
layer block_thud "0.14 brownnoise" lowpass 700 fade l 0 0.14 0.13
layer block_body "0.1 sine 190/120" fade l 0.002 0.1 0.09
mix_effect "$out/block.wav" 0.45 block_clack 1 block_thud 0.8 block_body

# A parry rings: inharmonic plucked partials (metal, not a string) over a bright click.
layer parry_ring "0.65 pluck 1046 synth 0.65 pluck mix 1705 synth 0.65 pluck mix 2490
  synth 0.65 pluck mix 3310" lowpass 7000 fade l 0 0.65 0.55
layer parry_click "0.015 whitenoise" highpass 4000 fade l 0 0.015 0.014
mix_effect "$out/parry.wav" 1 parry_ring 0.6 parry_click

# A swing of the arm: noise swelling and falling while its pitch bends up and back down.
layer whoosh_air "0.3 pinknoise" bandpass 900 1.2q bend -f 80 0,700,0.12 0,-900,0.14 \
  fade q 0.16 0.3 0.14
mix_effect "$out/whoosh.wav" 1 whoosh_air

# A jump is a short, higher swish of cloth; a landing a soft thud with a little grit.
layer jump_swish "0.18 whitenoise" bandpass 2600 1q bend -f 80 0,500,0.15 fade q 0.05 0.18 0.12
mix_effect "$out/jump.wav" 1 jump_swish

layer land_thud "0.18 brownnoise" lowpass 500 fade l 0 0.18 0.17
layer land_body "0.12 sine 105/60" fade l 0.002 0.12 0.11
layer land_grit "0.06 whitenoise" highpass 2500 fade l 0 0.06 0.055
mix_effect "$out/land.wav" 1 land_thud 0.8 land_body 0.15 land_grit

# A body falling: the heavy first impact, then two smaller bounces as it settles.
layer fall_impact "0.3 brownnoise" lowpass 450 fade l 0 0.3 0.28
layer fall_body "0.25 sine 85/38" overdrive 10 fade l 0.002 0.25 0.23
layer fall_bounce "0.16 brownnoise" lowpass 350 fade l 0 0.16 0.15 pad 0.24
layer fall_settle "0.12 brownnoise" lowpass 300 fade l 0 0.12 0.11 pad 0.42
mix_effect "$out/knock-down.wav" 1 fall_impact 1 fall_body 0.55 fall_bounce 0.3 fall_settle

# A projectile: the cast rises through a flanger; the impact is a small explosion.
layer cast_sweep "0.55 sine 180/1400 synth 0.55 square mix 90/700" flanger 0 3 0 70 1.5 \
  fade q 0.04 0.55 0.2
layer cast_hiss "0.55 pinknoise" highpass 1500 fade q 0.3 0.55 0.25
mix_effect "$out/projectile-cast.wav" 1 cast_sweep 0.35 cast_hiss

layer boom_crack "0.04 whitenoise" fade l 0 0.04 0.038
layer boom_roar "0.7 brownnoise" lowpass 1200 overdrive 12 fade l 0 0.7 0.66
layer boom_body "0.45 sine 95/32" fade l 0.002 0.45 0.43
combine "$work/boom_dry.sox" 0.5 boom_crack 1 boom_roar 1 boom_body -- \
  pad 0 0.2 reverb 35 50 40 fade l 0 0.9 0.4
mix_effect "$out/projectile-impact.wav" 1 boom_dry

# ---------------------------------------------------------------------------------------------
# Menu effects: soft tones, a rising pair to accept, a falling pair to go back, a tick to count.
# ---------------------------------------------------------------------------------------------

tone() { # name, duration, frequency
  layer "$1" "$2 sine $3 synth $2 triangle mix $3" lowpass 4000 fade t 0.003 "$2" "$(
    awk -v d="$2" 'BEGIN { printf "%.3f", d * 0.8 }')"
}

tone menu_move 0.06 1046
mix_effect "$out/menu-move.wav" 1 menu_move

tone select_low 0.07 784
tone select_high 0.18 1175
sx "$work/select_low.sox" "$work/select_high.sox" "$work/menu_select.sox"
mix_effect "$out/menu-select.wav" 1 menu_select

tone cancel_high 0.07 659
tone cancel_low 0.15 440
sx "$work/cancel_high.sox" "$work/cancel_low.sox" "$work/menu_cancel.sox"
mix_effect "$out/menu-cancel.wav" 1 menu_cancel

layer countdown_tick "0.09 square 1318" lowpass 3500 fade t 0.002 0.09 0.07
mix_effect "$out/countdown.wav" 1 countdown_tick

# ---------------------------------------------------------------------------------------------
# The announcer: a low, slow male voice, doubled an octave down for weight, squeezed for punch and
# put in a hall so it sounds like it fills the arena.
# ---------------------------------------------------------------------------------------------

announce() { # file name, text
  espeak-ng -v en-us+m4 -s 135 -p 30 -a 180 -w "$work/voice.wav" "$2"
  sx "$work/voice.wav" -b 32 "$work/voice_main.sox" gain -10 \
    silence 1 0.01 0.2% reverse silence 1 0.01 0.2% reverse pitch -250 gain -n -12
  sx "$work/voice_main.sox" "$work/voice_sub.sox" pitch -1000 gain -n -12
  combine "$work/voice_dry.sox" 1 voice_main 0.35 voice_sub -- \
    bass 6 120 compand 0.005,0.12 -60,-60,-30,-14,0,-4 -2 contrast 25 pad 0 0.45 \
    reverb 35 50 60 100 10 -3
  mix_effect "$out/announcer/$1.wav" 1 voice_dry
}

announce round-1 "Round one"
announce round-2 "Round two"
announce round-3 "Round three"
announce final-round "Final round"
announce fight "Fight!"
announce knock-out "K. O."
announce perfect "Perfect!"
announce time-over "Time over"
announce draw "Draw"
announce you-win "You win!"
announce you-lose "You lose"
announce player-1-wins "Player one wins!"
announce player-2-wins "Player two wins!"
announce first-hit "First hit!"
announce counter-hit "Counter hit!"
announce parry "Parry!"
# Later rounds of a long match, past the three numbered calls.
announce next-round "Next round"
# Combos, by the fewest hits each is called for.
announce combo "Combo!"
announce great-combo "Great combo!"
announce amazing-combo "Amazing combo!"

# ---------------------------------------------------------------------------------------------
# Music loops: bass and drums (and a plain lead) on a grid of sixteenth notes. A sixteenth is a
# whole number of samples at every tempo used here, every track is cut to the same sample count,
# and every note fades out inside its own step, so the last sample of a loop meets the first one
# without a click.
# ---------------------------------------------------------------------------------------------

# Drum samples, padded with silence beyond the longest note; a note cuts its sample to its length.
layer drum_K "0.3 sine 150/45 synth 0.3 sine mix 60" overdrive 6 fade l 0.001 0.3 0.28 pad 0 4
layer snare_rattle "0.22 whitenoise" bandpass 1800 0.7q fade l 0.001 0.22 0.21
layer snare_skin "0.12 triangle 190" fade l 0.001 0.12 0.11
combine "$work/drum_S.sox" 1 snare_rattle 0.6 snare_skin -- pad 0 4
layer drum_h "0.05 whitenoise" highpass 7000 fade l 0.001 0.05 0.045 pad 0 4
layer drum_o "0.25 whitenoise" highpass 6000 fade l 0.001 0.25 0.22 pad 0 4

note_frequency() { # note name like A1, C#2 or Bb1
  awk -v note="$1" 'BEGIN {
    split("C C# D D# E F F# G G# A A# B", sharps, " ")
    split("C Db D Eb E F Gb G Ab A Bb B", flats, " ")
    name = substr(note, 1, length(note) - 1); octave = substr(note, length(note))
    for (i = 1; i <= 12; i++) if (sharps[i] == name || flats[i] == name) semitone = i - 1
    if (semitone == "" || octave !~ /^[0-9]$/) {
      print "unknown note " note > "/dev/stderr"; exit 1
    }
    printf "%.4f", 440 * 2 ^ ((12 * (octave + 1) + semitone - 69) / 12) }'
}

# Each instrument plays a token for a number of samples into an output file.
rest_event() { sx -r $rate -c 1 -n -b 32 "$2" trim 0 "$1s"; }
drum_event() { sx "$work/drum_$1.sox" "$3" trim 0 "$2s" fade t 0 -0 0.005; }

# A held note of two mixed waves with a short attack and release, peaking like a layer.
synth_note() { # output, samples, note, first wave, second wave, effects...
  local f; f=$(note_frequency "$3")
  local length=$(($2 * 2))s
  sx "${synthesis[@]}" -r $rate -b 32 "$1" synth "$length" "$4" "$f" synth "$length" "$5" mix "$f" \
    gain -10 "${@:6}" fade t 0.004 -0 0.03 gain -n -12
}

bass_event() { synth_note "$3" "$2" "$1" sawtooth square lowpass 650 lowpass 650 overdrive 10; }
lead_event() { synth_note "$3" "$2" "$1" square triangle lowpass 2500; }

# Renders one monophonic track: a token a step; "-" holds the previous note, "r" is a rest, any
# other token is a note of the instrument.
render_track() { # output, samples a step, instrument, tokens...
  local target=$1 step=$2 instrument=$3; shift 3
  local notes=("$@") pieces=() i=0
  local n=${#notes[@]}
  while [ $i -lt "$n" ]; do
    local token=${notes[$i]} length=1
    while [ $((i + length)) -lt "$n" ] && [ "${notes[$((i + length))]}" = - ]; do
      length=$((length + 1))
    done
    [ "$token" = - ] && token=r
    local piece="$work/${instrument}_${token}_$((length * step)).sox"
    if [ ! -f "$piece" ]; then
      if [ "$token" = r ]; then rest_event $((length * step)) "$piece"
      else "${instrument}_event" "$token" $((length * step)) "$piece"; fi
    fi
    pieces+=("$piece")
    i=$((i + length))
  done
  sx "${pieces[@]}" "$target"
}

# Drum patterns are written one character a step; "." lets the last hit ring.
drum_tokens() { echo "$1" | sed 's/\./-/g; s/./& /g'; }

# Builds a loop from its tempo and five tracks given as token strings (an empty track is left out).
make_loop() { # output, beats a minute, kick, snare, hat, bass, lead
  local target=$1 tempo=$2; shift 2
  local step=$((rate * 60 / (tempo * 4))) steps=""
  if [ $((rate * 60 % (tempo * 4))) -ne 0 ]; then
    echo "$target: at $tempo beats a minute a step is no whole number of samples" >&2; exit 1
  fi
  local tracks=("$@") names=(kick snare hat bass lead) instruments=(drum drum drum bass lead)
  local volumes=(1 0.55 0.25 0.8 0.3) mix=() k
  for k in 0 1 2 3 4; do
    local tokens=${tracks[$k]}
    [ -n "$tokens" ] || continue
    [ "${instruments[$k]}" = drum ] && tokens=$(drum_tokens "$tokens")
    # shellcheck disable=SC2206
    local words=($tokens)
    # A track of another length would cut the loop short or leave a gap before it starts again.
    if [ -n "$steps" ] && [ ${#words[@]} -ne "$steps" ]; then
      echo "$target: the ${names[$k]} track has ${#words[@]} steps, the others $steps" >&2; exit 1
    fi
    steps=${#words[@]}
    render_track "$work/track_${names[$k]}.sox" $step "${instruments[$k]}" "${words[@]}"
    if [ "$(soxi -s "$work/track_${names[$k]}.sox")" -ne $((steps * step)) ]; then
      echo "$target: the ${names[$k]} track is not $((steps * step)) samples long" >&2; exit 1
    fi
    mix+=("${volumes[$k]}" "track_${names[$k]}")
  done
  combine "$target" "${mix[@]}" -- norm -1
}

repeat() { local i; for ((i = 0; i < $1; i++)); do printf '%s' "$2"; done; }

# The menus: an easy 105 beats a minute in A minor, four bars.
make_loop "$out/music/menu.wav" 105 \
  "$(repeat 4 'K.........K.....')" \
  "$(repeat 4 '....S.......S...')" \
  "$(repeat 4 'h.h.h.h.h.h.h.o.')" \
  "A1 - - r A1 - r A2 - r A1 - G1 - r r
   F1 - - r F1 - r F2 - r F1 - E1 - r r
   C2 - - r C2 - r C3 - r C2 - B1 - r r
   G1 - - r G1 - r G2 - r E1 - G1 - r r" \
  ""

# The stage: a driving 150 beats a minute in E minor, eight bars, a snare fill closing the phrase.
make_loop "$out/music/stage.wav" 150 \
  "$(repeat 8 'K...K...K...K...')" \
  "$(repeat 7 '....S.......S...')....S.......SSSS" \
  "$(repeat 8 'hhhohhhohhhohhho')" \
  "$(repeat 2 'E1 - E2 r E1 - E2 r E1 - E2 r D2 - E2 r ')
   C2 - C3 r C2 - C3 r C2 - C3 r B1 - C3 r
   D2 - D3 r D2 - D3 r D2 - D3 r F#2 - D3 r
   $(repeat 2 'E1 - E2 r E1 - E2 r E1 - E2 r D2 - E2 r ')
   C2 - C3 r C2 - C3 r C2 - C3 r B1 - C3 r
   D2 - D3 r D2 - D3 r B1 - B2 r B1 - B2 r" \
  ""

# The victory: a bright 126 beats a minute in C major with a plain fanfare on top, four bars.
make_loop "$out/music/victory.wav" 126 \
  "$(repeat 4 'K.......K.K.....')" \
  "$(repeat 4 '....S.......S...')" \
  "$(repeat 4 'h.h.h.h.h.h.h.h.')" \
  "C2 - - r C2 - r C3 r r C2 - G1 - r r
   F1 - - r F1 - r F2 r r F1 - C2 - r r
   G1 - - r G1 - r G2 r r G1 - D2 - r r
   C2 - - r C2 - r C3 r r G1 - C2 - r r" \
  "C5 - r E5 - r G5 - - - - r E5 - G5 r
   A5 - - - - - r G5 - - r F5 - E5 - r
   D5 - r G5 - r B5 - - - - r A5 - G5 r
   C6 - - - - - - - - - - r r r r r"
