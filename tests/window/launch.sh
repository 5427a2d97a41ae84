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

# refuses WORDS BOX COMMAND...: the command fails with one line that has those words. With BOX "box", the player is
# told in a message box too, which stays until it is closed.
refuses() {
    local words=$1 expect_box=$2 status=0 box= refused
    shift 2
    "$@" >"$work/refusal.log" 2>&1 &
    refused=$!
    for _ in {1..300}; do
        kill -0 "$refused" 2>/dev/null || break
        box=$(xwininfo -root -tree | awk '/"Duskhold cannot start"/ {print $1; exit}')
        if [[ -n $box ]]; then
            (($(import -window "$box" -format %k info:) > 2)) || fail "the message box about \"$words\" is blank"
            xdotool windowfocus --sync "$box" key Return
            break
        fi
        sleep 0.2
    done
    for _ in {1..100}; do kill -0 "$refused" 2>/dev/null && sleep 0.2; done
    kill -0 "$refused" 2>/dev/null && { kill -KILL "$refused"; fail "the refusal about \"$words\" did not end"; }
    wait "$refused" || status=$?
    ((status == 1)) || fail "expected \"$words\", but the exit status was $status"
    [[ $expect_box != box || -n $box ]] || fail "no message box told the player \"$words\""
    [[ $(wc -l <"$work/refusal.log") == 1 ]] || fail "expected just one line about \"$words\""
    grep -q "$words" "$work/refusal.log" || fail "expected \"$words\""
}

# A save folder of its own for one case.
fresh_folder() {
    rm -rf "$work/case"
    mkdir -p "$work/case"
    echo "$work/case"
}

shows_a_picture() {
    for _ in {1..100}; do
        (($(import -window "$window" -format %k info:) > 50)) && return
        sleep 0.3
    done
    fail "the window stays blank"
}

refuses "no display" none env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$program"
# Beside the sentence for the player, the display library's own reason.
grep -q "not available; DISPLAY is not set" "$work/refusal.log" || fail "the refusal does not say why"
# Turned away for want of a display, it leaves no save behind.
[[ ! -e $work/Duskhold ]] || fail "a save folder was made without a display"
refuses "folder" box env XDG_DATA_HOME=/dev/null/nowhere "$program"
# A file where the save folder should be is named as such, with what to do about it.
case=$(fresh_folder)
touch "$case/Duskhold"
refuses "a file stands where the save folder should be. To play, move or rename that file" box \
    env XDG_DATA_HOME="$case" "$program"
# Where the first save cannot be written for want of room.
case=$(fresh_folder)
refuses "the disk is full. To play, free some space on it" box \
    env XDG_DATA_HOME="$case" bash -c 'set -o pipefail; trap "" XFSZ; (ulimit -f 0; exec "$0") 2>&1 | cat' "$program"
# A save that reads well but cannot be written, since its table is now a view, is refused at once and not played
# unsaved; the reason is in the log too.
case=$(fresh_folder)
mkdir "$case/Duskhold"
sqlite3 "$case/Duskhold/save.db" "CREATE TABLE kept (key TEXT PRIMARY KEY NOT NULL, value);
    INSERT INTO kept VALUES ('COINS', 340); CREATE VIEW store AS SELECT key, value FROM kept;"
refuses "the save file cannot be changed" box env XDG_DATA_HOME="$case" "$program"
grep -q "the save file cannot be changed" "$case/Duskhold/log.txt" || fail "the refusal is not in the log"

"$program" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Duskhold$') || fail "no window opened"
shows_a_picture
xdotool mousemove --window "$window" 270 480 click 1 windowsize "$window" 600 800
shows_a_picture
refuses "already running" box "$program"
# The copy that runs has the other's line at the end of its log.
grep -q "Another copy of the game is already running" "$log" || fail "the second copy left no line in the log"

kill -TERM "$game"
wait "$game" || { game=; fail "the game did not quit cleanly"; }
game=
grep -q "The game quits: the system asked it to stop (SIGTERM)." "$log" || fail "the log does not say why it quit"
# The log goes to its file, and the terminal stays quiet.
[[ -e $log ]] || fail "the game kept no log"
[[ ! -s $work/game.log ]] || fail "the game wrote to the terminal"
# A level's start writes a few plain traces at the error level, so only real trouble is looked for.
if grep -qE 'Fault|Cannot|There is no' "$log"; then fail "the game logged trouble"; fi

# A crash leaves its signal and a backtrace in the log.
"$program" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Duskhold$') || fail "no window opened"
kill -SEGV "$game"
status=0
wait "$game" || status=$?
game=
((status == 128 + 11)) || fail "a crash ended with status $status"
grep -q "The game crashed with SIGSEGV" "$log" || fail "the crash left no line in the log"
(($(grep -c '\[0x[0-9a-f]*\]$' "$log") >= 3)) || fail "the crash left no backtrace in the log"
