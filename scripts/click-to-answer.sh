#!/usr/bin/env bash
# Click to answer on a real X server: the desktop's "Obvod", "Obsah" and "Zobrazit" on a list of
# 1,000,000 random vertices, and loading that file, each timed from the XTest click (or the start)
# until the X server maps the answer's window, beside plochar-cli on the same file (which parses
# it too). Alternates the two, RUNS times each, and prints the median, fastest and slowest.
#
#   scripts/click-to-answer.sh [BUILD_DIR]   (default build/; RUNS=5, DISPLAY_NUMBER=15, INPUTS=DIR)
#
# Needs xvfb, openbox, xdotool and x11-utils (apt-get install xvfb openbox xdotool x11-utils). It
# starts its own Xvfb and openbox on :DISPLAY_NUMBER and ends them when it ends.
#
# What is timed:
#   load      `plochar FILE` with a last line that is not a vertex, started until its error box is
#             mapped (the whole file is read and checked first, as the load command does), against
#             `plochar-cli check FILE`; both include their own start-up
#   Obvod     click until the message box is mapped, against `plochar-cli perimeter`
#   Obsah     click until the message box is mapped, against `plochar-cli area`
#   Zobrazit  click until the preview is mapped, against `plochar-cli draw` of a PNG
#   ... again the same command once more on the same list
# (LOAD_WAIT=seconds gives the load at start longer than 3 s on a slow machine.)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
RUNS=${RUNS:-5}
DISPLAY_NUMBER=${DISPLAY_NUMBER:-15}
GUI=$BUILD_DIR/src/gui/plochar
CLI=$BUILD_DIR/src/cli/plochar-cli
WORK=$(mktemp -d)
PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$WORK"
}
trap cleanup EXIT

for tool in Xvfb openbox xdotool; do
    command -v "$tool" > /dev/null || { echo "click-to-answer: $tool is missing" >&2; exit 1; }
done
[ -x "$GUI" ] && [ -x "$CLI" ] || { echo "click-to-answer: build plochar and plochar-cli in $BUILD_DIR first" >&2; exit 1; }

# The benchmark's random million, from the inputs script's own generator, and the same with a
# faulty last line; kept in INPUTS when that is given, for the next run.
INPUTS=${INPUTS:-$WORK}
mkdir -p "$INPUTS"
[ -f "$INPUTS/faulty.txt" ] || /usr/bin/python3 - "$INPUTS" <<'EOF'
import importlib.util, sys
spec = importlib.util.spec_from_file_location("inputs", "scripts/make-bench-inputs.py")
inputs = importlib.util.module_from_spec(spec)
spec.loader.exec_module(inputs)
inputs.write(sys.argv[1], "random-1000000.txt", inputs.random_points(1_000_000, 1_000_000))
with open(sys.argv[1] + "/random-1000000.txt", "rb") as good, open(sys.argv[1] + "/faulty.txt", "wb") as bad:
    bad.write(good.read() + b"[1;x]\r\n")
EOF
FILE=$INPUTS/random-1000000.txt
FAULTY=$INPUTS/faulty.txt

export DISPLAY=:$DISPLAY_NUMBER
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
PIDS+=($!)
sleep 1
openbox > /dev/null 2>&1 &
PIDS+=($!)
sleep 1
export LC_ALL=C.UTF-8

now() { date +%s.%N; }
# Waits until more than `count` visible windows match the name pattern; prints the time then.
await_window() {
    local pattern=$1 count=$2 since=$SECONDS
    while [ "$(xdotool search --onlyvisible --name "$pattern" 2> /dev/null | wc -l)" -le "$count" ]; do
        ((SECONDS - since < 120)) || { echo "click-to-answer: no window '$pattern' after 120 s" >&2; exit 1; }
        sleep 0.005
    done
    now
}
visible() { { xdotool search --onlyvisible --name "$1" 2> /dev/null || true; } | wc -l; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
cli_time() {
    local start
    start=$(now)
    "$@" > /dev/null 2>&1 || true
    seconds "$start" "$(now)"
}

# Closes the answer's window (the one matching the pattern that was not there before the click) as
# the user does: focused, then Enter on the box or the window manager's Alt+F4 on the preview; again
# every half second while it stays (a key sent before the window manager has focused it goes elsewhere).
close_answer() {
    local pattern=$1 earlier=$2 command=$3 tries=0 id
    windows() { xdotool search --onlyvisible --name "$pattern" 2> /dev/null || true; }
    id=$(windows | grep -vxF -f <(printf '%s\n' "$earlier") | head -1 || true)
    while [ -n "$id" ] && windows | grep -xF "$id" > /dev/null; do
        if ((tries % 50 == 0)); then
            xdotool windowactivate --sync "$id" 2> /dev/null || true
            if [ "$command" = Zobrazit ]; then xdotool key alt+F4; else xdotool key Return; fi
        fi
        tries=$((tries + 1))
        sleep 0.01
    done
}

declare -A TIMES

# Loading: process start to the error box, against the CLI's check.
for ((run = 0; run < RUNS; ++run)); do
    start=$(now)
    "$GUI" "$FAULTY" > /dev/null 2>&1 &
    gui=$!
    PIDS+=($gui)
    # Polled here: xdotool's own --sync looks only every half second.
    await_window '^Plochar$' 0 > /dev/null
    end=$(await_window '^Plochar$' 1)
    TIMES[load_gui]+="$(seconds "$start" "$end") "
    kill "$gui"; wait "$gui" 2> /dev/null || true
    TIMES[load_cli]+="$(cli_time "$CLI" check "$FAULTY") "
done

# The three commands on a loaded list: each the first after the load (the program started anew on
# the file, so the command reads and orders the lines), then again on the same list (from what the
# first one kept); the CLI once per run and command.
start_on_file() {
    "$GUI" "$FILE" > /dev/null 2>&1 &
    gui=$!
    PIDS+=($gui)
    await_window '^Plochar$' 0 > /dev/null
    window=$(xdotool search --onlyvisible --name '^Plochar$' | head -1)
    sleep "${LOAD_WAIT:-3}"  # the load at start
}
# The buttons' centres in the window: the column of three at its right edge (the main window's layout
# at its start size, 285 x 164 with the menu bar; SHOW_AT, PERIMETER_AT and AREA_AT="X Y" override them).
# xdotool's click waits 100 ms after the click unless told not to.
click_at() {
    local width
    width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
    declare -A at=(
        [Zobrazit]="${SHOW_AT:-$((width - 49)) 62}"
        [Obvod]="${PERIMETER_AT:-$((width - 49)) 86}"
        [Obsah]="${AREA_AT:-$((width - 49)) 110}"
    )
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" ${at[$1]} click --delay 0 1
}
# Clicks the command's button and adds the time until its answer is mapped to TIMES[$2].
time_command() {
    local command=$1 key=$2 pattern='^Plochar$' before earlier start end
    [ "$command" = Zobrazit ] && pattern='^Náhled'
    before=$(visible "$pattern")
    earlier=$(xdotool search --onlyvisible --name "$pattern" 2> /dev/null || true)
    start=$(now)
    click_at "$command"
    end=$(await_window "$pattern" "$before")
    TIMES[$key]+="$(seconds "$start" "$end") "
    close_answer "$pattern" "$earlier" "$command"
    sleep 0.3
}
for ((run = 0; run < RUNS; ++run)); do
    for command in Obvod Obsah Zobrazit; do
        start_on_file
        time_command "$command" "${command}_gui"
        time_command "$command" "${command}_again_gui"
        kill "$gui"; wait "$gui" 2> /dev/null || true
    done
    TIMES[Obvod_cli]+="$(cli_time "$CLI" perimeter "$FILE") "
    TIMES[Obsah_cli]+="$(cli_time "$CLI" area "$FILE") "
    TIMES[Zobrazit_cli]+="$(cli_time "$CLI" draw "$FILE" "$WORK/picture.png") "
done
for command in Obvod Obsah Zobrazit; do TIMES[${command}_again_cli]=${TIMES[${command}_cli]}; done

stats() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { printf "%.3f s (%.3f-%.3f)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }
printf '| %-14s | %-26s | %-26s | %s |\n' "command" "desktop: median (range)" "plochar-cli: median (range)" "ratio"
for command in load Obvod Obvod_again Obsah Obsah_again Zobrazit Zobrazit_again; do
    gui=$(echo "${TIMES[${command}_gui]}" | stats)
    cli=$(echo "${TIMES[${command}_cli]}" | stats)
    ratio=$(awk -v a="${gui%% *}" -v b="${cli%% *}" 'BEGIN { printf "%.2f", a / b }')
    printf '| %-14s | %-26s | %-26s | %sx |\n' "${command/_/ }" "$gui" "$cli" "$ratio"
done
