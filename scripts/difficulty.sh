#!/bin/bash
# How hard the chapters are: the newcomer, the idle player and the sensible player of `playtest bot`, each on a few
# seeds, in a table of their tries chapter by chapter. Build first with ./check. See docs/content.md, Balance.
#
#     scripts/difficulty.sh
#
# A cell lists a bot's tries at the chapter on one seed: W and the base's health in percent for a win, L and the wave
# reached for a loss. PRESET, SEEDS, JOBS and CHAPTERS override the settings below.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD="build/${PRESET:-release}"
SEEDS="${SEEDS:-5}"
JOBS="${JOBS:-5}"
CHAPTERS="${CHAPTERS:-10}"
NOVICE_CHAPTERS=$((CHAPTERS < 3 ? CHAPTERS : 3))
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

for seed in $(seq "$SEEDS"); do
    printf '%s\n' "novice|--novice --chapters $NOVICE_CHAPTERS|$seed" "idle|--idle --chapters 2|$seed" \
        "full|--chapters $CHAPTERS|$seed"
done | xargs -P "$JOBS" -I {} bash -c 'IFS="|" read -r name flags seed <<<"{}"; run_bot "$name" "$flags" "$seed"'

awk -v seeds="$SEEDS" -v chapters="$CHAPTERS" '
    FNR == 1 {
        split(FILENAME, parts, "/"); split(parts[length(parts)], words, /[-.]/)
        bot = words[1]; seed = words[2]
    }
    /^chapter=/ {
        for (i = 1; i <= NF; ++i) { split($i, pair, "="); field[pair[1]] = pair[2] }
        try = field["result"] == "win" ? "W" field["base_health"] : "L" field["waves"]
        key = bot SUBSEP seed SUBSEP field["chapter"]
        cell[key] = cell[key] == "" ? try : cell[key] " " try
    }
    END {
        split("novice idle full", bots, " ")
        for (b = 1; b <= 3; ++b) {
            printf "%s\n%-8s", bots[b], "chapter"
            for (s = 1; s <= seeds; ++s) printf " | %-14s", "seed " s
            printf "\n"
            for (c = 1; c <= chapters; ++c) {
                line = sprintf("%-8s", c); seen = 0
                for (s = 1; s <= seeds; ++s) {
                    value = cell[bots[b] SUBSEP s SUBSEP c]
                    seen = seen || value != ""
                    line = line sprintf(" | %-14s", value == "" ? "-" : value)
                }
                if (seen) print line
            }
            printf "\n"
        }
    }' "$OUT"/*.log

# A bot that lost too often, or stuck, exits with a failure; that is a result here, not an error, unless it faulted.
for status in "$OUT"/*.status; do
    [ "$(cat "$status")" = 0 ] && continue
    run="$(basename "$status" .status)"
    echo "$run: $(grep -av '^error' "$OUT/$run.err" | tail -1)"
done
