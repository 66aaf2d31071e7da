#!/usr/bin/env bash
# Plays the dress-up screen's moving and trashing headless and saves a screenshot at each step:
# the panel closed and opened with the head nodding and the eyes, glasses and hat turning with
# it (started with --nod, as a capture starts it), a hat dragged onto the trash can, a pet
# dragged to a new place, then two restarts: one that shows both changes kept, one with the nod
# switched off in the settings.
#   scripts/motion-tour.sh [SCREENSHOT_DIR]      (default build/motion-tour)
# Needs a built program (./run or ./test builds it) and python3 for the store.
set -euo pipefail
cd "$(dirname "$0")/.."
shots="$(realpath -m "${1:-build/motion-tour}")"
bin=build/bin/purrlot
data="$(mktemp -d /tmp/purrlot-motion-XXXXXX)"
trap 'rm -rf "$data"' EXIT
mkdir -p "$shots"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
play() {  # play SCRIPT_TEXT [FLAGS...]
    local script="$data/script.txt"
    printf '%s\n' "$1" >"$script"
    shift
    "$bin" --headless --consent denied --data-dir "$data" --script "$script" \
        --screenshot-dir "$shots" "$@" 2>&1 | grep -E "ERROR|script|Screenshot saved" || true
}

# The first start prepares the store; then the cat gets eyes, glasses, a hat, a pet and a front
# decoration.
play "wait 4"
python3 - "$data/dressup.s3db" <<'PY'
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.executemany("INSERT INTO TB_WEAR_CAT_PARTS VALUES (?,-2,?,?,?,?,?,'',0,1,2)", [
    (3, 11, 11001, 4, '0', '-4.88'), (3, 11, 11001, 31, '0', '-5.08'),
    (6, 3, 3001, 13, '0', '-7.02'), (7, 15, 15001, 8, '0', '-7.05'),
    (4, 33, 33001, 47, '2.6', '-13.2'), (5, 20, 20001, 3, '-2.7', '-8.5')])
c.commit()
PY

play "wait 4
screenshot 01-dressed.png
tap ButtonUpDown
frames 8
screenshot 02-panel-closing.png
wait 1
expect RightCloseMenu
screenshot 03-panel-closed-nodding.png
wait 1
screenshot 04-nodding-the-other-way.png
tap ButtonUpDown
wait 1
expect RightOpenMenu
screenshot 05-panel-open.png
press Cat/Layer:05/Part:11:0001:3
move to Trash
screenshot 06-hat-over-the-can.png
release
wait 0.2
expect-not Part:11:0001:3
screenshot 07-hat-trashed.png
press Part:33:0001:4
move -250 -200
screenshot 08-pet-dragged.png
release
screenshot 09-pet-dropped.png" --nod

play "wait 4
expect-not Part:11:0001:3
expect Part:33:0001:4
screenshot 10-after-restart.png"

# The nod switched off in the settings: the next start leaves the head still.
python3 - "$data/prefs.json" <<'PY'
import json, sys
p = sys.argv[1]
d = json.load(open(p))
d.setdefault("int", {})["SettingCatPartsAnim"] = 0
json.dump(d, open(p, "w"))
PY
play "wait 5
screenshot 11-nod-off.png
wait 1
screenshot 12-nod-off-a-second-later.png" --nod
if cmp -s "$shots/11-nod-off.png" "$shots/12-nod-off-a-second-later.png"; then
    echo "With the nod off the head stays still (11 and 12 are the same picture)."
else
    echo "With the nod off the picture still changed between 11 and 12." >&2
    exit 1
fi
echo "Screenshots in $shots"
