#!/usr/bin/env bash
# Builds every sound the game ships: praise voices (Festival's HTS voice in English,
# espeak-ng in the other languages), effects and
# menu tunes (sox synth), then rewrites content/audio/clips.json.
# Deterministic: sox runs with -R and our own random numbers are seeded, so a
# rerun gives the same files.
set -euo pipefail
set -f # effect strings below are word-split on purpose; never glob them

ROOT=$(cd "$(dirname "$0")/.." && pwd)
DEST="$ROOT/content/audio"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
# Build into a staging folder and swap at the end, so a failed run leaves the
# old set alone and a finished one never keeps stale clips in the manifest.
OUT="$TMP/out"
mkdir -p "$OUT" "$DEST"

for tool in sox soxi text2wave espeak-ng; do
    command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install -y sox libsox-fmt-all festival festvox-us-slt-hts espeak-ng)" >&2; exit 1; }
done

RATE=22050
FMT=(-r "$RATE" -c 1 -b 16)
GEN=(-r "$RATE" -c 1 -n) # synth straight at our rate, so "Ns" lengths are our samples
GEN2=(-r $((RATE * 2)) -c 1 -n) # sox's pluck only runs at 44.1k+; lengths in samples double
# Bubble/grain placement must not change between runs. Bash reseeds RANDOM
# in subshells, so only ever read it in the main shell (via rnd below).
RANDOM=1234

sx() { sox -R -V1 "$@"; }

# syn FILE "synth args" ["effects"]  -- one synthesised layer
syn() {
    case $2 in
        *pluck*) sx "${GEN2[@]}" "${FMT[@]}" "$1" $(chain "$2") ${3:-} ;;
        *) sx "${GEN[@]}" "${FMT[@]}" "$1" $(chain "$2") ${3:-} ;;
    esac
}
# In mono, sox ignores a second tone inside one synth, so layered tones
# become chained synth effects: "0.1 sine 900 sine mix 300" ->
# "synth 0.1 sine 900 synth 0.1 sine mix 300". Each "mix" averages with what
# came before, so the last tone listed ends up loudest.
chain() {
    local out="" w first=1 len=${1%% *}
    for w in ${1#* }; do
        case $w in
            sine | square | triangle | sawtooth | trapezium | exp | whitenoise | pinknoise | brownnoise | pluck)
                if [ $first = 1 ]; then out="synth $len $w"; first=0; else out="$out synth $len $w"; fi ;;
            *) out="$out $w" ;;
        esac
    done
    echo "$out"
}

# at FILE SECONDS OUTFILE  -- delay a layer so it can be mixed in later
at() { sx "$1" "$3" pad "$2"; }

# mixdown OUTFILE IN...  -- sum layers (sox -m scales them so nothing clips)
mixdown() { local o=$1; shift; if [ $# -eq 1 ]; then cp "$1" "$o"; else sx -m "$@" "$o"; fi; }

# ship TMPFILE NAME PEAK_DB [extra effects]  -- final level, edge fades, 16-bit mono
ship() {
    sx "$1" "${FMT[@]}" "$OUT/$2.wav" ${4:-} gain -n "$3" fade q 0.002 -0 0.004
}

# seamless IN OUT START LEN  -- cut a loop of LEN seconds from IN at START and
# crossfade what follows the cut back over its first 0.1 s. The end of the
# loop then runs straight on into its start, so noise layers don't click.
seamless() {
    local xf=0.1
    sx "$1" "$TMP/sl_head.wav" trim "$3" "$xf" fade t "$xf" "$xf" 0
    sx "$1" "$TMP/sl_tail.wav" trim "$(calc "$3 + $4")" "$xf" fade t 0 "$xf" "$xf"
    sx "$1" "$TMP/sl_rest.wav" trim "$(calc "$3 + $xf")" "$(calc "$4 - $xf")"
    sx -m -v 1 "$TMP/sl_head.wav" -v 1 "$TMP/sl_tail.wav" "$TMP/sl_join.wav"
    sx "$TMP/sl_join.wav" "$TMP/sl_rest.wav" "$2"
}

# One long noise bed; grains are cut from different offsets so they differ
# even though -R seeds the generator the same way every call.
syn "$TMP/white.wav" "6 whitenoise"
syn "$TMP/pink.wav" "6 pinknoise"
syn "$TMP/brown.wav" "6 brownnoise"
grain() { # grain SRC OFFSET LEN OUTFILE "effects"
    sx "$TMP/$1.wav" "$4" trim "$2" "$3" ${5:-}
}
calc() { awk "BEGIN{printf \"%.4f\", $*}"; }
rnd() { local v=$((RANDOM % $1)); R=$(calc "$v / 1000"); } # R = 0..($1-1) ms, as seconds

# ---------------------------------------------------------------- voices
# Festival's HTS voice (a recorded speaker's statistical model) sounds warm and
# human next to formant synthesis, and is fully deterministic; the
# exclamation mark gives it a happy contour. A touch of pitch lift and speed
# brightens it for small children without turning it into a cartoon.
say() { # say NAME "text"
    printf '%s\n' "$2" | text2wave -eval "(voice_cmu_us_slt_arctic_hts)" -o "$TMP/v_$1.wav"
    sx "$TMP/v_$1.wav" "${FMT[@]}" "$TMP/v_$1_t.wav" pitch 150 tempo -s 1.05 highpass 110 treble 2 \
        silence 1 0.01 0.6% reverse silence 1 0.01 0.6% reverse
    ship "$TMP/v_$1_t.wav" "praise_$1" -1 # ship adds the tiny edge fade
}
say amazing "Amazing!"
say amazing_you_did_it "Amazing, you did it!"
say fantastic "Fantastic!"
say great_job "Great job!"
say nice_work "Nice work!"
say very_good "Very good!"
say outstanding "Outstanding!"
say splendid "Splendid!"

# The same praise in the other shipped languages, from espeak-ng (the only
# Debian voices for most of them; deterministic too), a little slower and
# lifted like the English one. The clip name carries the language code
# (praise_great_job.es): the game picks the one of the language it speaks.
say_in() { # say_in CODE ESPEAK_VOICE NAME "text"
    espeak-ng -v "$2" -s 150 -p 60 -w "$TMP/v_$1_$3.wav" "$4"
    sx "$TMP/v_$1_$3.wav" "${FMT[@]}" "$TMP/v_$1_$3_t.wav" highpass 110 treble 2 \
        silence 1 0.01 0.6% reverse silence 1 0.01 0.6% reverse
    # 16 kHz Ogg Vorbis: formant speech has nothing above 8 kHz, and the web page
    # downloads all 56 clips.
    sx "$TMP/v_$1_$3_t.wav" -r 16000 -c 1 -C 3 "$OUT/praise_$3.$1.ogg" gain -n -1 fade q 0.002 -0 0.004
}
praise_in() { # praise_in CODE VOICE amazing amazing_you_did_it fantastic great_job nice_work very_good outstanding splendid
    local code=$1 voice=$2; shift 2
    local n
    for n in amazing amazing_you_did_it fantastic great_job nice_work very_good outstanding splendid; do
        say_in "$code" "$voice" "$n" "$1"; shift
    done
}
praise_in es es "¡Increíble!" "¡Increíble, lo lograste!" "¡Fantástico!" "¡Buen trabajo!" \
    "¡Qué bien hecho!" "¡Muy bien!" "¡Extraordinario!" "¡Espléndido!"
praise_in fr fr-fr "Incroyable !" "Incroyable, tu as réussi !" "Fantastique !" "Bravo !" \
    "Beau travail !" "Très bien !" "Exceptionnel !" "Splendide !"
praise_in de de "Toll!" "Toll, du hast es geschafft!" "Fantastisch!" "Gut gemacht!" \
    "Schöne Arbeit!" "Sehr gut!" "Hervorragend!" "Prima!"
praise_in pt-BR pt-br "Incrível!" "Incrível, você conseguiu!" "Fantástico!" "Bom trabalho!" \
    "Muito bem feito!" "Muito bem!" "Sensacional!" "Esplêndido!"
praise_in it it "Incredibile!" "Incredibile, ce l'hai fatta!" "Fantastico!" "Ottimo lavoro!" \
    "Bel lavoro!" "Molto bene!" "Eccezionale!" "Splendido!"
praise_in zh-Hans cmn "太棒了！" "太棒了，你做到了！" "好极了！" "做得好！" \
    "干得漂亮！" "非常好！" "真了不起！" "真精彩！"
praise_in ar ar "رائع!" "رائع، لقد نجحت!" "مذهل!" "أحسنت!" \
    "عمل جميل!" "جيد جدًا!" "ممتاز!" "باهر!"

# ---------------------------------------------------------------- clicks
# Eighteen taps for buttons and picking things up. Everything is low-passed
# and short-decayed so repeated tapping never gets shrill.
click() { # click NN "synth" "effects"
    syn "$TMP/c.wav" "$2" "$3"
    ship "$TMP/c.wav" "click_$1" -4
}
click 01 "0.06 sine 1000/420" "fade l 0 0.06 0.055"
click 02 "0.08 sine 380/1050" "fade q 0.003 0.08 0.05"
click 03 "0.12 pluck C6" "lowpass 5000 fade l 0 0.12 0.1"
click 04 "0.10 pluck G5" "lowpass 4000 fade l 0 0.10 0.09"
click 05 "0.07 sine 1900 sine mix 760" "lowpass 4000 fade l 0 0.07 0.065"
syn "$TMP/a.wav" "0.04 sine 2600" "fade l 0 0.04 0.038"
grain white 0.3 0.02 "$TMP/b.wav" "bandpass 3200 1.2q fade l 0 0.02 0.018"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav"; ship "$TMP/c.wav" click_06 -6
click 07 "0.09 triangle 640:300" "lowpass 2500 fade q 0.002 0.09 0.06"
click 08 "0.10 sine 300+1250" "fade h 0.005 0.10 0.05"
click 09 "0.15 sine 2092 sine mix 523" "fade l 0 0.15 0.14"
click 10 "0.05 sine 1500/650" "fade l 0 0.05 0.045"
click 11 "0.07 square 440" "lowpass 1100 lowpass 1100 fade l 0.002 0.07 0.06"
click 12 "0.13 pluck E6" "lowpass 6000 fade l 0 0.13 0.12"
syn "$TMP/a.wav" "0.05 sine 880" "fade q 0.002 0.05 0.02"
syn "$TMP/b.wav" "0.06 sine 1320" "fade q 0.002 0.06 0.04"
sx "$TMP/a.wav" "$TMP/b.wav" "$TMP/c.wav"; ship "$TMP/c.wav" click_13 -5
click 14 "0.06 sine 1900/700" "fade q 0.002 0.06 0.05"
click 15 "0.09 sine 1150 sine mix 460" "lowpass 3000 fade l 0 0.09 0.085"
syn "$TMP/a.wav" "0.03 sine 2100" "fade l 0 0.03 0.028"
grain pink 1.1 0.03 "$TMP/b.wav" "bandpass 2000 2q fade l 0 0.03 0.028"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav"; ship "$TMP/c.wav" click_16 -6
click 17 "0.15 sine 3136 sine mix 1568" "lowpass 5000 fade l 0 0.15 0.14"
click 18 "0.12 triangle 260/560" "lowpass 1800 fade h 0.004 0.12 0.07"

# ---------------------------------------------------------------- effects
# hit: soft rubbery thud with a little boing on top
syn "$TMP/a.wav" "0.30 sine 170/55" "fade l 0 0.30 0.28"
syn "$TMP/b.wav" "0.25 sine 160:290" "tremolo 18 40 lowpass 900 fade l 0.004 0.25 0.22 vol 0.5"
grain brown 0.5 0.06 "$TMP/n.wav" "lowpass 500 fade l 0 0.06 0.055"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav" "$TMP/n.wav"; ship "$TMP/c.wav" hit -2

# pour_liquid: low gurgle bed plus random rising bubble bloops
grain brown 1.0 1.6 "$TMP/bed.wav" "lowpass 700 tremolo 7 60 fade h 0.15 1.6 0.3"
layers=("$TMP/bed.wav")
for i in $(seq 1 16); do
    f=$((280 + RANDOM % 420)); d=0.0$((4 + RANDOM % 5))
    syn "$TMP/bub$i.wav" "$d sine $f/$((f * 2 + 200))" "fade h 0.005 $d 0.02"
    rnd 1400; at "$TMP/bub$i.wav" "$(calc "0.05 + $R")" "$TMP/bp$i.wav"
    layers+=("$TMP/bp$i.wav")
done
mixdown "$TMP/c.wav" "${layers[@]}"
sx "$TMP/c.wav" "$TMP/d.wav" trim 0 1.6 fade h 0.05 1.6 0.25
ship "$TMP/d.wav" pour_liquid -3

# pour_powder: soft sandy hiss that swells and tails off
grain pink 2.0 1.4 "$TMP/a.wav" "highpass 1800 lowpass 6500 tremolo 13 25 fade h 0.2 1.4 0.5"
grain white 3.0 1.4 "$TMP/b.wav" "bandpass 4500 0.8q tremolo 23 40 fade h 0.3 1.4 0.6 vol 0.5"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav"; ship "$TMP/c.wav" pour_powder -6

# crack: three dry shell snaps and a tiny hollow tok
layers=()
for i in 1 2 3; do
    grain white "0.$((i * 2))" 0.018 "$TMP/s$i.wav" "bandpass $((2200 + i * 500)) 1.5q fade l 0 0.018 0.016"
    at "$TMP/s$i.wav" "0.0$((i * 2 + i))" "$TMP/sp$i.wav"; layers+=("$TMP/sp$i.wav")
done
syn "$TMP/tok.wav" "0.06 sine 900/500" "fade l 0 0.06 0.055 vol 0.7"
at "$TMP/tok.wav" 0.01 "$TMP/tokp.wav"
mixdown "$TMP/c.wav" "${layers[@]}" "$TMP/tokp.wav"; ship "$TMP/c.wav" crack -2

# mixer: 2 s whirr loop. 110 Hz and the 10 Hz wobble finish whole cycles in
# 2 s; the cut starts 0.1 s in to skip filter start-up.
syn "$TMP/a.wav" "2.3 sawtooth 110" "lowpass 700 lowpass 900 tremolo 10 35"
syn "$TMP/b.wav" "2.3 sine 220" "tremolo 10 50 vol 0.5"
grain pink 0.0 2.3 "$TMP/n.wav" "bandpass 1200 1q vol 0.35"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav" "$TMP/n.wav"
seamless "$TMP/c.wav" "$TMP/d.wav" 0.1 2.0
sx "$TMP/d.wav" "${FMT[@]}" "$OUT/mixer.wav" gain -n -6

# oven_tick: a clockwork tick-tock a second long, which the ovens loop while
# they bake (a lone tick looped back to back would buzz)
syn "$TMP/a.wav" "0.035 sine 3000" "fade l 0 0.035 0.033"
grain white 4.0 0.012 "$TMP/b.wav" "bandpass 4000 2q fade l 0 0.012 0.011"
mixdown "$TMP/tick.wav" "$TMP/a.wav" "$TMP/b.wav"
syn "$TMP/a.wav" "0.035 sine 2300" "fade l 0 0.035 0.033"
grain white 4.3 0.012 "$TMP/b.wav" "bandpass 3000 2q fade l 0 0.012 0.011"
mixdown "$TMP/tock.wav" "$TMP/a.wav" "$TMP/b.wav"
at "$TMP/tock.wav" 0.5 "$TMP/tock_d.wav"
sx "$TMP/tick.wav" "$TMP/tick_p.wav" pad 0 1
mixdown "$TMP/c.wav" "$TMP/tick_p.wav" "$TMP/tock_d.wav"
sx "$TMP/c.wav" "$TMP/tt.wav" trim 0 1
ship "$TMP/tt.wav" oven_tick -6
# oven_timer: seven seconds of it, for the plain cake's oven, which plays its
# tick once for the whole bake
sx "$TMP/tt.wav" "$TMP/tt.wav" "$TMP/tt.wav" "$TMP/tt.wav" "$TMP/tt.wav" "$TMP/tt.wav" "$TMP/tt.wav" \
    "$TMP/timer.wav"
ship "$TMP/timer.wav" oven_timer -6

# oven_ding: a bell - slightly inharmonic upper partials die away first
syn "$TMP/c.wav" "0.7 sine 5270 sine mix 3960 sine mix 2650" "fade l 0 0.7 0.69"
syn "$TMP/a.wav" "1.6 sine 1318" "fade t 0.002 1.6 1.58"
mixdown "$TMP/d.wav" "$TMP/a.wav" "$TMP/c.wav"; ship "$TMP/d.wav" oven_ding -2

# cutting: three knife chops on a board
layers=()
for i in 0 1 2; do
    syn "$TMP/t$i.wav" "0.08 sine 240/90" "fade l 0 0.08 0.075"
    grain white "1.$i" 0.03 "$TMP/n$i.wav" "bandpass 1800 1q fade l 0 0.03 0.028"
    mixdown "$TMP/k$i.wav" "$TMP/t$i.wav" "$TMP/n$i.wav"
    at "$TMP/k$i.wav" "0.$((i * 22))" "$TMP/kp$i.wav"; layers+=("$TMP/kp$i.wav")
done
mixdown "$TMP/c.wav" "${layers[@]}"; ship "$TMP/c.wav" cutting -2

# crunch: a burst of dry crumbly grains
layers=()
for i in $(seq 1 22); do
    grain white "2.$((RANDOM % 900 + 100))" 0.012 "$TMP/g$i.wav" \
        "bandpass $((1200 + RANDOM % 2600)) 1q fade l 0 0.012 0.011"
    rnd 300; at "$TMP/g$i.wav" "$R" "$TMP/gp$i.wav"; layers+=("$TMP/gp$i.wav")
done
grain brown 3.3 0.1 "$TMP/low.wav" "lowpass 400 fade l 0 0.1 0.09"
mixdown "$TMP/c.wav" "${layers[@]}" "$TMP/low.wav"; ship "$TMP/c.wav" crunch -2

# bite: a quick chomp - soft thump, then a short crumbly tail
syn "$TMP/a.wav" "0.1 sine 200/80" "fade l 0 0.1 0.09"
grain white 5.0 0.07 "$TMP/b.wav" "bandpass 1400 0.8q fade l 0.005 0.07 0.06"
layers=("$TMP/a.wav" "$TMP/b.wav")
for i in $(seq 1 8); do
    grain white "4.$((RANDOM % 800 + 100))" 0.01 "$TMP/g$i.wav" \
        "bandpass $((1500 + RANDOM % 2000)) 1q fade l 0 0.01 0.009"
    rnd 140; at "$TMP/g$i.wav" "$(calc "0.06 + $R")" "$TMP/gp$i.wav"; layers+=("$TMP/gp$i.wav")
done
mixdown "$TMP/c.wav" "${layers[@]}"; ship "$TMP/c.wav" bite -2

# sparkle: scattered high pentatonic bell pings with a light echo
notes=(%22 %24 %27 %29 %31 %34 %36 %39 %27 %31)
layers=()
for i in $(seq 0 9); do
    n=${notes[$((RANDOM % 10))]}
    syn "$TMP/p$i.wav" "0.35 sine $n" "fade l 0.002 0.35 0.34"
    rnd 40; at "$TMP/p$i.wav" "$(calc "$i * 0.07 + $R")" "$TMP/pp$i.wav"; layers+=("$TMP/pp$i.wav")
done
mixdown "$TMP/c.wav" "${layers[@]}"
sx "$TMP/c.wav" "$TMP/d.wav" echo 0.8 0.7 90 0.35 trim 0 1.2 fade l 0 1.2 0.3
ship "$TMP/d.wav" sparkle -3

# whoosh: dark noise that brightens as it passes
grain pink 1.5 0.6 "$TMP/a.wav" "lowpass 700 fade h 0.1 0.6 0.4"
grain pink 2.5 0.6 "$TMP/b.wav" "bandpass 2500 0.7q fade h 0.35 0.6 0.25"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav"; ship "$TMP/c.wav" whoosh -4

# typing: a few uneven soft key taps
layers=(); t=0
for i in $(seq 0 6); do
    syn "$TMP/k$i.wav" "0.025 sine $((1500 + RANDOM % 400))" "fade l 0 0.025 0.023 vol 0.5"
    grain white "5.$((i + 2))" 0.015 "$TMP/n$i.wav" "bandpass 3000 1.5q fade l 0 0.015 0.014"
    mixdown "$TMP/m$i.wav" "$TMP/k$i.wav" "$TMP/n$i.wav"
    at "$TMP/m$i.wav" "$t" "$TMP/mp$i.wav"; layers+=("$TMP/mp$i.wav")
    rnd 60; t=$(calc "$t + 0.07 + $R")
done
mixdown "$TMP/c.wav" "${layers[@]}"; ship "$TMP/c.wav" typing -5

# pop: cork-ish bloop
syn "$TMP/a.wav" "0.09 sine 500/1500" "fade q 0.002 0.09 0.07"
grain white 0.9 0.01 "$TMP/b.wav" "lowpass 3000 fade l 0 0.01 0.009"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav"; ship "$TMP/c.wav" pop -3

# squish: wet wobbly cream. 1 s loop; 6 Hz wobble and 90 Hz tone are whole
# cycles so it repeats cleanly while the piping bag is squeezed.
grain brown 0.2 1.3 "$TMP/a.wav" "lowpass 600 tremolo 6 70"
syn "$TMP/b.wav" "1.3 sine 90" "tremolo 6 80 vol 0.5"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav"
seamless "$TMP/c.wav" "$TMP/d.wav" 0.1 1.0
sx "$TMP/d.wav" "${FMT[@]}" "$OUT/squish.wav" gain -n -6

# ---------------------------------------------------------------- jingles
# Note names -> sox "%semitones from A4".
semi() {
    local n=$1 name=${1%[0-9]} oct=${1: -1} idx
    case $name in
        C) idx=0 ;; C#) idx=1 ;; D) idx=2 ;; D#) idx=3 ;; E) idx=4 ;; F) idx=5 ;;
        F#) idx=6 ;; G) idx=7 ;; G#) idx=8 ;; A) idx=9 ;; A#) idx=10 ;; B) idx=11 ;;
        *) echo "bad note $n" >&2; exit 1 ;;
    esac
    echo "%$(((oct - 4) * 12 + idx - 9))"
}

# seq_track OUTFILE UNIT_SAMPLES VOICE "NOTE:UNITS ..."  -- R is a rest,
# A+B+C a chord. Lengths are whole samples so parallel tracks stay in step.
seq_track() {
    local out=$1 unit=$2 voice=$3 parts=() i=0 tok note len n
    for tok in $4; do
        note=${tok%%:*}; len=$(( ${tok##*:} * unit ))
        i=$((i + 1))
        if [ "$note" = R ]; then
            sx "${GEN[@]}" "${FMT[@]}" "$TMP/q$i.wav" trim 0 "${len}s"
        else
            local tones=() j=0 rel
            rel=$(calc "$len / $RATE * 0.7")
            for n in ${note//+/ }; do
                j=$((j + 1))
                if [ "$voice" = pluck ]; then
                    sx "${GEN2[@]}" "${FMT[@]}" "$TMP/q${i}_$j.wav" \
                        $(chain "$((len * 2))s $(voice_synth "$voice" "$(semi "$n")")") \
                        $(voice_env "$voice" "$((len * 2))" "$rel")
                else
                    sx "${GEN[@]}" "${FMT[@]}" "$TMP/q${i}_$j.wav" \
                        $(chain "${len}s $(voice_synth "$voice" "$(semi "$n")")") \
                        $(voice_env "$voice" "$len" "$rel")
                fi
                tones+=("$TMP/q${i}_$j.wav")
            done
            mixdown "$TMP/q$i.wav" "${tones[@]}"
        fi
        parts+=("$TMP/q$i.wav")
    done
    sx "${parts[@]}" "$out"
}
voice_synth() { # VOICE FREQ
    case $1 in
        lead) echo "triangle $2 sine mix $2" ;;
        bell) echo "sine $2" ;;
        mallet) echo "triangle $2 sine mix $2" ;;
        bass) echo "triangle $2" ;;
        pluck) echo "pluck $2" ;;
    esac
}
voice_env() { # VOICE LEN_SAMPLES RELEASE_SECONDS
    local s; s=$(calc "$2 / $RATE")
    [ "$1" = pluck ] && s=$(calc "$2 / $RATE / 2")
    case $1 in
        lead) echo "fade q 0.01 ${2}s $3" ;;
        bell | mallet) echo "fade t 0.003 ${2}s $(calc "$s - 0.004")" ;;
        bass) echo "lowpass 500 fade q 0.01 ${2}s $3" ;;
        pluck) echo "lowpass 3000 fade l 0 ${2}s $s" ;;
    esac
}

# celebrate_1: rising arpeggio into a held major chord
seq_track "$TMP/a.wav" 2205 lead "C5:1 E5:1 G5:1 C6:1 R:8"
seq_track "$TMP/b.wav" 2205 bell "R:4 C5+E5+G5+C6:8"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav"
sx "$TMP/c.wav" "$TMP/d.wav" echo 0.8 0.6 60 0.25; ship "$TMP/d.wav" celebrate_1 -2

# celebrate_2: bouncy "ta-da" jingle
seq_track "$TMP/a.wav" 2756 lead "G5:1 G5:1 A5:1 B5:1 D6:2 R:1 B5:1 D6:4 R:2"
seq_track "$TMP/b.wav" 2756 pluck "G3+D4:2 G3+B3:2 D4+A4:2 G3+D4:2 G3+B3+D4:6"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav"
sx "$TMP/c.wav" "$TMP/d.wav" echo 0.8 0.6 70 0.2; ship "$TMP/d.wav" celebrate_2 -2

# celebrate_3: "yay" - a happy upward swoop then sparkly bell chord
syn "$TMP/a.wav" "0.35 sine 600/2100 triangle mix 300/1050" "fade h 0.02 0.35 0.1 vol 0.8"
seq_track "$TMP/b.wav" 2205 bell "R:3 E6:1 G6:1 C7:1 E6+G6+C7:8"
sx "$TMP/a.wav" "$TMP/a2.wav" pad 0 1.1
mixdown "$TMP/c.wav" "$TMP/a2.wav" "$TMP/b.wav"
sx "$TMP/c.wav" "$TMP/d.wav" echo 0.8 0.7 80 0.3; ship "$TMP/d.wav" celebrate_3 -2

# ---------------------------------------------------------------- music
# Two gentle C major loops: lead, soft bass and quiet plucked chords.
# The echo tail past the loop point is folded back onto the start so the
# loop stays smooth.
MUSIC_EXT=ogg
sx "${GEN[@]}" "$TMP/probe.ogg" synth 0.1 sine 440 2>/dev/null || MUSIC_EXT=wav

MUSIC_RMS_DB=-15 # the menu and kitchen tracks' shared average level

loop_song() { # NAME TAIL_SECONDS  (expects $TMP/lead.wav bass.wav chords.wav)
    local name=$1 len
    mixdown "$TMP/song.wav" "$TMP/lead.wav" "$TMP/bass.wav" "$TMP/chords.wav"
    len=$(soxi -s "$TMP/song.wav")
    sx "$TMP/song.wav" "$TMP/wet.wav" pad 0 "$2" echo 0.85 0.7 180 0.22 gain -n -4
    sx "$TMP/wet.wav" "$TMP/body.wav" trim 0 "${len}s"
    sx "$TMP/wet.wav" "$TMP/tail.wav" trim "${len}s"
    sx -m -v 1 "$TMP/body.wav" -v 1 "$TMP/tail.wav" "$TMP/loop.wav"
    # Every track leaves at the same average loudness (RMS), not the same
    # peak, so going from the menu into a kitchen never jumps in volume; the
    # limiter keeps the louder-made track's peaks under full scale.
    local rms
    rms=$(sox "$TMP/loop.wav" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
    sx "$TMP/loop.wav" "${FMT[@]}" "$TMP/final.wav" gain -l "$(calc "$MUSIC_RMS_DB - ($rms)")"
    if [ "$MUSIC_EXT" = ogg ]; then
        sx "$TMP/final.wav" -C 2 "$OUT/$name.ogg"
    else
        cp "$TMP/final.wav" "$OUT/$name.wav"
    fi
}

# menu: 8 bars of 4/4 at 100 bpm (eighth = 0.3 s), C Am F G twice
U=6615
seq_track "$TMP/lead.wav" $U lead "\
E5:2 G5:2 C6:2 G5:2  A5:3 G5:1 E5:2 C5:2  F5:2 A5:2 C6:2 A5:2  G5:4 D5:2 B4:2 \
E5:1 F5:1 G5:2 E5:2 C5:2  A4:2 C5:2 E5:2 A5:2  A5:2 G5:2 F5:2 D5:2  B4:2 D5:2 G5:4"
seq_track "$TMP/bass.wav" $U bass "\
C3:4 G2:4 A2:4 E3:4 F2:4 C3:4 G2:4 D3:4 C3:4 G2:4 A2:4 E3:4 F2:4 C3:4 G2:4 B2:4"
seq_track "$TMP/chords.wav" $U pluck "\
R:2 C4+E4+G4:2 R:2 C4+E4+G4:2  R:2 A3+C4+E4:2 R:2 A3+C4+E4:2 \
R:2 F3+A3+C4:2 R:2 F3+A3+C4:2  R:2 G3+B3+D4:2 R:2 G3+B3+D4:2 \
R:2 C4+E4+G4:2 R:2 C4+E4+G4:2  R:2 A3+C4+E4:2 R:2 A3+C4+E4:2 \
R:2 F3+A3+C4:2 R:2 F3+A3+C4:2  R:2 G3+B3+D4:2 R:2 G3+B3+D4:2"
sx "$TMP/lead.wav" "$TMP/l2.wav" vol 0.9; mv "$TMP/l2.wav" "$TMP/lead.wav"
sx "$TMP/chords.wav" "$TMP/c2.wav" vol 0.5; mv "$TMP/c2.wav" "$TMP/chords.wav"
loop_song music_menu 1.5

# kitchen: bouncier, 12 bars of 4/4 at 120 bpm (eighth = 5512 samples),
# oom-pah bass; the last four bars reprise the opening and land on C
U=5512
A1="C5:1 E5:1 G5:1 E5:1 C6:2 G5:2  A5:1 G5:1 F5:1 A5:1 C6:4  B5:1 A5:1 G5:1 F5:1 D5:2 G5:2"
seq_track "$TMP/lead.wav" $U mallet "$A1 \
E5:1 D5:1 C5:2 G4:2 R:2  A4:1 C5:1 E5:1 A5:1 G5:2 E5:2  F5:1 E5:1 D5:1 C5:1 A4:2 C5:2 \
D5:1 E5:1 F5:1 G5:1 B5:2 D6:2  C6:3 G5:1 E5:2 R:2 \
$A1 C6:4 C5:2 R:2"
B="" C=""
for ch in "C3 G2 C4+E4+G4" "F2 C3 F3+A3+C4" "G2 D3 G3+B3+D4" "C3 G2 C4+E4+G4" \
          "A2 E3 A3+C4+E4" "F2 C3 F3+A3+C4" "G2 D3 G3+B3+D4" "C3 G2 C4+E4+G4" \
          "C3 G2 C4+E4+G4" "F2 C3 F3+A3+C4" "G2 D3 G3+B3+D4" "C3 G2 C4+E4+G4"; do
    set -- $ch
    B="$B $1:2 R:2 $2:2 R:2"; C="$C R:2 $3:2 R:2 $3:2"
done
seq_track "$TMP/bass.wav" $U bass "$B"
seq_track "$TMP/chords.wav" $U pluck "$C"
sx "$TMP/chords.wav" "$TMP/c2.wav" vol 0.35; mv "$TMP/c2.wav" "$TMP/chords.wav"
loop_song music_kitchen 1.5

# ---------------------------------------------------------------- mixing kitchen
# (after the music, so the shared random sequence above stays as it was)
# pour_oil: slow glugs, each a falling hollow bloop over a soft trickle
grain brown 6.0 1.6 "$TMP/bed.wav" "lowpass 500 tremolo 4 50 fade h 0.2 1.6 0.4 vol 0.6"
layers=("$TMP/bed.wav")
for i in 0 1 2 3 4; do
    syn "$TMP/gl$i.wav" "0.16 sine $((360 - i * 20))/$((170 - i * 10))" "tremolo 30 40 fade h 0.01 0.16 0.08"
    at "$TMP/gl$i.wav" "$(calc "0.1 + $i * 0.3")" "$TMP/glp$i.wav"; layers+=("$TMP/glp$i.wav")
done
mixdown "$TMP/c.wav" "${layers[@]}"; ship "$TMP/c.wav" pour_oil -3

# shake_salt: four quick rattles of grains
layers=()
for i in 0 1 2 3; do
    grain white "7.$i" 0.12 "$TMP/sh$i.wav" "bandpass 6000 1q tremolo 40 80 fade h 0.01 0.12 0.06"
    at "$TMP/sh$i.wav" "$(calc "$i * 0.25")" "$TMP/shp$i.wav"; layers+=("$TMP/shp$i.wav")
done
mixdown "$TMP/c.wav" "${layers[@]}"; ship "$TMP/c.wav" shake_salt -5

# pour_batter: a thick, slow gloop: low wobbling tone over a soft smear
syn "$TMP/a.wav" "2.6 sine 95" "tremolo 3 60 lowpass 400 fade h 0.3 2.6 0.6"
grain brown 8.0 2.6 "$TMP/b.wav" "lowpass 600 tremolo 5 40 fade h 0.3 2.6 0.6 vol 0.6"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav"; ship "$TMP/c.wav" pour_batter -4

# mixer2: the second mixer hums higher and buzzier; a 2 s loop like mixer
syn "$TMP/a.wav" "2.3 square 150" "lowpass 900 tremolo 12 30"
syn "$TMP/b.wav" "2.3 sine 300" "tremolo 12 40 vol 0.5"
grain pink 9.0 2.3 "$TMP/n.wav" "bandpass 1800 1q vol 0.3"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav" "$TMP/n.wav"
seamless "$TMP/c.wav" "$TMP/d.wav" 0.1 2.0
sx "$TMP/d.wav" "${FMT[@]}" "$OUT/mixer2.wav" gain -n -6

# chime_1..3: the bowl's little "done!" notes after each pour, three bright
# major arpeggios at different heights
n=1
for base in 660 784 880; do
    layers=()
    for k in 0 1 2; do
        f=$(calc "$base * (1 + $k * 0.25 + ($k == 2) * 0.25)")
        syn "$TMP/ch$k.wav" "0.4 sine $f sine mix $(calc "$f * 2")" "fade l 0.002 0.4 0.38"
        at "$TMP/ch$k.wav" "$(calc "$k * 0.09")" "$TMP/chp$k.wav"; layers+=("$TMP/chp$k.wav")
    done
    mixdown "$TMP/c.wav" "${layers[@]}"; ship "$TMP/c.wav" chime_$n -3
    n=$((n + 1))
done

# idle_hint: a hushed two-note "look here" - soft attacks, low-passed, well
# under the clicks, so a child who is waiting is invited, not startled
syn "$TMP/a.wav" "0.32 sine 587 sine mix 1174" "lowpass 2500 fade q 0.03 0.32 0.26 vol 0.8"
syn "$TMP/b.wav" "0.45 sine 880 sine mix 1760" "lowpass 2500 fade q 0.03 0.45 0.4"
at "$TMP/b.wav" 0.2 "$TMP/bp.wav"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/bp.wav"; ship "$TMP/c.wav" idle_hint -9

# colour_pick: a wet little dab of paint - a rising plip on a tiny smear
syn "$TMP/a.wav" "0.11 sine 620/1240" "fade q 0.004 0.11 0.07"
grain brown 8.5 0.08 "$TMP/b.wav" "lowpass 900 fade l 0.004 0.08 0.07 vol 0.6"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav"; ship "$TMP/c.wav" colour_pick -8

# ad_close: the ad folds away - a soft falling swish and a low tap
grain pink 9.5 0.22 "$TMP/a.wav" "bandpass 1400 0.8q fade h 0.02 0.22 0.16"
syn "$TMP/b.wav" "0.16 sine 820/360" "lowpass 2000 fade q 0.004 0.16 0.12"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav"; ship "$TMP/c.wav" ad_close -7

# shutter: the album's camera - a soft two-part click (the shutter opening
# and closing) on a short breath of noise, no harsh top end
grain white 10.5 0.05 "$TMP/a.wav" "bandpass 2600 1.2q fade l 0.001 0.05 0.045"
syn "$TMP/b.wav" "0.04 square 1800/700" "lowpass 3200 fade l 0 0.04 0.035 vol 0.5"
grain white 11.5 0.06 "$TMP/c1.wav" "bandpass 1900 1.2q fade l 0.001 0.06 0.055"
at "$TMP/c1.wav" 0.09 "$TMP/cp.wav"
mixdown "$TMP/c.wav" "$TMP/a.wav" "$TMP/b.wav" "$TMP/cp.wav"; ship "$TMP/c.wav" shutter -6

# ---------------------------------------------------------------- manifest
set +f
# The engine's headless audio model reads only this, so list every file.
{
    printf '{"version":1,"clips":{'
    sep=""
    for f in "$OUT"/*.wav "$OUT"/*.ogg; do
        [ -e "$f" ] || continue
        b=$(basename "$f"); stem=${b%.*}
        printf '%s\n  "%s":{"file":"%s","seconds":%s}' "$sep" "$stem" "$b" "$(soxi -D "$f")"
        sep=","
    done
    printf '\n}}\n'
} > "$OUT/clips.json"

rm -f "$DEST"/*.wav "$DEST"/*.ogg "$DEST"/clips.json
mv "$OUT"/* "$DEST"/
echo "audio: $(ls "$DEST" | wc -l) files, $(du -sh "$DEST" | cut -f1)"
