# The layers that a recipe is made of. Each starts with AT, its start in seconds, and DB, its peak against the other
# layers (0 or less), and may end with sox effects.

layers=()

# add_layer AT DB FILE [EFFECT...]
add_layer() {
    local layer=$work/layer${#layers[@]}.sox
    sox "$3" "$layer" norm -$headroom "${@:4}" channels $channels norm "$(calc "$2 - $headroom")" pad "$1"
    layers+=("$layer")
}

# synth AT DB SECONDS WAVE [EFFECT...]: anything that sox can make from nothing.
synth() {
    sox -r $rate -c 1 -n "$work/raw.sox" synth "${@:3}"
    add_layer "$1" "$2" "$work/raw.sox"
}

# tone AT DB SECONDS HZ[/HZ]: a struck sine, steady or gliding, that has died away after SECONDS.
tone() {
    synth "$1" "$2" "$3" sine "$4" vol 0.3 fade h 0.004 fade l 0 "$(calc "$3 * 0.999")" "$(calc "$3 * 0.99")" "${@:5}"
}

# Prints the effects that make SECONDS of noise, a different stretch of it for every layer.
fresh_noise() {
    local skipped=$(calc "${#layers[@]} * 0.13")
    echo "$(calc "$1 + $skipped + 0.01") $2noise vol 0.3 trim $skipped"
}

# burst AT DB SECONDS LOW_HZ HIGH_HZ: a struck band of noise.
burst() {
    synth "$1" "$2" $(fresh_noise "$3" pink) highpass "$4" lowpass "$5" lowpass "$5" \
        fade h 0.004 fade l 0 "$3" "$(calc "$3 * 0.99")" "${@:6}"
}

# swell AT DB RISE FALL LOW_HZ HIGH_HZ: a band of noise that comes and goes; two overlapping ones keep their power.
swell() {
    synth "$1" "$2" $(fresh_noise "$3 + $4" pink) highpass "$5" lowpass "$6" lowpass "$6" \
        fade q "$3" "$(calc "$3 + $4 + 0.001")" "$4" "${@:7}"
}

# whoosh AT DB RISE FALL HZ/HZ WIDTH_HZ: a narrow band of noise whose middle glides.
whoosh() {
    local seconds=$(calc "$3 + $4 + 0.001")
    synth "$1" "$2" $(fresh_noise "$seconds" white) lowpass "$6" synth "$seconds" sine fmod "$5" \
        fade h "$3" "$(calc "$3 + $4 + 0.0005")" "$4" "${@:7}"
}

# voice AT DB SECONDS PITCH MOUTH TONGUE: a call. Each curve lists hertz evenly over the time, as 300,420,380; MOUTH
# and TONGUE are the two resonances that make a vowel (oo 350 and 800, ah 850 and 1400, ee 350 and 2600).
voice() {
    awk -v rate=$rate -v seconds="$3" -v pitch="$4" -v mouth="$5" -v tongue="$6" -f "$here/voice.awk" >"$work/raw.dat"
    add_layer "$1" "$2" "$work/raw.dat" "${@:7}"
}

# play_abc AT DB FILE [EFFECT...]
play_abc() {
    local complaints
    complaints=$(abc2midi "$3" -o "$work/raw.mid" | grep -E '^(Error|Warning)' || true)
    if [[ $complaints ]]; then
        echo "$recipe: $complaints" >&2
        return 1
    fi
    fluidsynth -niq -R 0 -C 0 -g 0.3 -r $rate -O float -o synth.dynamic-sample-loading=1 \
        -F "$work/raw.wav" "$soundfont" "$work/raw.mid"
    add_layer "$1" "$2" "$work/raw.wav" "${@:4}"
}

# score AT DB: the ABC file that has the recipe's name.
score() { play_abc "$1" "$2" "${recipe%.sound}.abc" "${@:3}"; }

declare -rA instruments=([celesta]=8 [glockenspiel]=9 [vibraphone]=11 [marimba]=12 [xylophone]=13 [bells]=14
    [guitar]=24 [bass]=32 [pizzicato]=45 [harp]=46 [kalimba]=108 [steeldrum]=114 [woodblock]=115 [applause]=126)

# notes AT DB INSTRUMENT STEP ABC: a phrase in F major, the key of the music, whose unit note lasts STEP seconds.
notes() {
    printf '%s\n' X:1 M:none L:1/16 "Q:1/4=$(printf %.0f "$(calc "15 / $4")")" K:F \
        "%%MIDI program ${instruments[$3]}" '%%MIDI nobeataccents' "$5" >"$work/raw.abc"
    play_abc "$1" "$2" "$work/raw.abc" "${@:6}"
}
