#!/bin/bash
# Starts the game itself on the current display: launch.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$work"' EXIT
# A save of its own, and no sound device even where the machine has one.
export XDG_DATA_HOME=$work ALSOFT_DRIVERS=none
# Under the sanitizers, the system libraries' known leaks would add their summary to a refusal's one line.
export LSAN_OPTIONS=${LSAN_OPTIONS:-print_suppressions=0}

log=$work/Duskhold/log.txt

fail() {
    echo "FAILED: $1"
    cat "$work"/*.log "$log" 2>/dev/null
    exit 1
}

# refuses WORDS COMMAND...: the command fails with one line that has those words.
refuses() {
    local words=$1 status=0
    shift
    timeout 60 "$@" >"$work/refusal.log" 2>&1 || status=$?
    ((status == 1)) || fail "expected \"$words\", but the exit status was $status"
    [[ $(wc -l <"$work/refusal.log") == 1 ]] || fail "expected just one line about \"$words\""
    grep -q "$words" "$work/refusal.log" || fail "expected \"$words\""
}

shows_a_picture() {
    for _ in {1..100}; do
        (($(import -window "$window" -format %k info:) > 50)) && return
        sleep 0.3
    done
    fail "the window stays blank"
}

refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$program"
# Beside the sentence for the player, the display library's own reason.
grep -q "not available; DISPLAY is not set" "$work/refusal.log" || fail "the refusal does not say why"
# Turned away for want of a display, it leaves no save behind.
[[ ! -e $work/Duskhold ]] || fail "a save folder was made without a display"
refuses "folder" env XDG_DATA_HOME=/dev/null/nowhere "$program"

"$program" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Duskhold$') || fail "no window opened"
shows_a_picture
xdotool mousemove --window "$window" 270 480 click 1 windowsize "$window" 600 800
shows_a_picture
refuses "already running" "$program"

kill -TERM "$game"
wait "$game" || { game=; fail "the game did not quit cleanly"; }
game=
# The log goes to its file, and the terminal stays quiet.
[[ -e $log ]] || fail "the game kept no log"
[[ ! -s $work/game.log ]] || fail "the game wrote to the terminal"
# A level's start writes a few plain traces at the error level, so only real trouble is looked for.
if grep -qE 'Fault|Cannot|There is no' "$log"; then fail "the game logged trouble"; fi
