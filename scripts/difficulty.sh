#!/bin/bash
# How hard the chapters are: the newcomer, the idle player and the sensible player of `playtest bot`, each on a few
# seeds, in a table of their tries chapter by chapter. Build first with ./check. See docs/content.md, Balance.
#
#     scripts/difficulty.sh
#
# A cell lists a bot's tries at the chapter on one seed: W and the base's health in percent for a win, L and the wave
# reached for a loss. Below each bot's table, a second one gives the wall's health left at the end of each try, in points,
# and after the last the wall's full health. PRESET, SEEDS, FIRST_SEED, JOBS and CHAPTERS override the settings below.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD="build/${PRESET:-release}"
SEEDS="${SEEDS:-5}"
FIRST_SEED="${FIRST_SEED:-1}"
JOBS="${JOBS:-5}"
CHAPTERS="${CHAPTERS:-10}"
NOVICE_CHAPTERS=$((CHAPTERS < 6 ? CHAPTERS : 6))
OUT="$BUILD/difficulty"
[ -x "$BUILD/playtest" ] || { echo "No $BUILD/playtest; build first with ./check" >&2; exit 1; }
rm -rf "$OUT" && mkdir -p "$OUT"

# One run: the bot's name, its flags, the seed.
run_bot() {
    "$BUILD/playtest" bot --seed "$3" $2 >"$OUT/$1-$3.log" 2>"$OUT/$1-$3.err"
    echo $? >"$OUT/$1-$3.status"
}
export -f run_bot
export BUILD OUT

for seed in $(seq "$FIRST_SEED" $((FIRST_SEED + SEEDS - 1))); do
    printf '%s\n' "novice|--novice --chapters $NOVICE_CHAPTERS|$seed" "idle|--idle --chapters 2|$seed" \
        "full|--chapters $CHAPTERS|$seed"
done | xargs -P "$JOBS" -I {} bash -c 'IFS="|" read -r name flags seed <<<"{}"; run_bot "$name" "$flags" "$seed"'

awk -v first="$FIRST_SEED" -v seeds="$SEEDS" -v chapters="$CHAPTERS" '
    function table(title, cells, width,    b, c, s, line, seen, value) {
        printf "%s\n%-8s", title, "chapter"
        for (s = first; s < first + seeds; ++s) printf " | %-*s", width, "seed " s
        printf "\n"
        for (c = 1; c <= chapters; ++c) {
            line = sprintf("%-8s", c); seen = 0
            for (s = first; s < first + seeds; ++s) {
                value = cells[bot SUBSEP s SUBSEP c]
                seen = seen || value != ""
                line = line sprintf(" | %-*s", width, value == "" ? "-" : value)
            }
            if (seen) print line
        }
        printf "\n"
    }
    FNR == 1 {
        split(FILENAME, parts, "/"); split(parts[length(parts)], words, /[-.]/)
        bot = words[1]; seed = words[2]
    }
    /^chapter=/ {
        for (i = 1; i <= NF; ++i) { split($i, pair, "="); field[pair[1]] = pair[2] }
        try = field["result"] == "win" ? "W" field["base_health"] : "L" field["waves"]
        key = bot SUBSEP seed SUBSEP field["chapter"]
        cell[key] = cell[key] == "" ? try : cell[key] " " try
        # The full health follows the last try only, to keep the cell short.
        split(field["wall"], points, "/")
        walls[key] = walls[key] == "" ? points[1] : walls[key] " " points[1]
        wall[key] = walls[key] "/" points[2]
    }
    END {
        split("novice idle full", bots, " ")
        for (b = 1; b <= 3; ++b) {
            bot = bots[b]
            table(bot, cell, 14)
            table(bot " wall left", wall, 14)
        }
    }' "$OUT"/*.log

# A bot that lost too often, or stuck, exits with a failure; that is a result here, not an error, unless it faulted.
for status in "$OUT"/*.status; do
    [ "$(cat "$status")" = 0 ] && continue
    run="$(basename "$status" .status)"
    echo "$run: $(grep -av '^error' "$OUT/$run.err" | tail -1)"
done
