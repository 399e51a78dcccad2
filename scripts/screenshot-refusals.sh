#!/usr/bin/env bash
# Takes the screenshots of what typed input the program refuses or reads, all
# by the keyboard, on a virtual X display of 1366 × 768 under openbox:
#   docs/screenshot-kind-typed.png       "ust" typed over "Rodzaj odsetek" chooses "ustawowe"
#   docs/screenshot-amount-grouped.png   "10.000" typed as the amount reads as 10 000,00 zł
#   docs/screenshot-amount-refused.png   "abc" typed as the amount is refused, naming the field
#   docs/screenshot-new-rate-refused.png "Dodaj" on "Odsetki podatkowe", Enter at once: refused
#   docs/screenshot-new-rate-bad-date.png the same with a date that is no date
#   docs/screenshot-new-rate-added.png   a good date and rate: the row is in the table
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}

if [ -z "${TAMBLOR_SCREENSHOT_DISPLAY:-}" ]; then
  "$root/scripts/install-deps" xdotool imagemagick openbox
  cmake -S "$root" -B "$build" >/dev/null
  cmake --build "$build" -j 2 --target tamblor tamblor_data >/dev/null
  exec xvfb-run -a -s "-screen 0 1366x768x24" env TAMBLOR_SCREENSHOT_DISPLAY=1 BUILD="$build" "$0" "$@"
fi

work=$(mktemp -d)
pid=""
wm=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp "$build/bin/tamblor" "$work/"
cp "$root"/data/St_*.txt "$work/"
find "$root/data" -maxdepth 1 -type f \( -name '*.frf' -o -name '*.html' \) -exec cp {} "$work/" \;
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

keys() { xdotool key --delay 120 "$@"; sleep 0.4; }
type_text() { xdotool type --delay 60 "$1"; sleep 0.4; }
# The whole screen: a warning box stands apart from the window it belongs to.
shot() { sleep 0.5; import -window root "$root/docs/$1"; }

# A temporary folder of its own: the single-instance guard of a copy running
# elsewhere on the machine lives in the shared one.
mkdir -p "$work/tmp"
(cd "$work" && TMPDIR="$work/tmp" LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 exec ./tamblor) &
pid=$!
window=$(xdotool search --sync --onlyvisible --name "^Tamblor, wersja")
xdotool windowfocus --sync "$window"
sleep 1
mkdir -p "$root/docs"

# The focus starts in "Rodzaj odsetek": its first letters choose a kind.
type_text "ust"
shot screenshot-kind-typed.png

keys Tab                     # "Kwota zaległości"
type_text "10.000"
keys Tab                     # "Termin płatności": the amount shows 10 000,00 zł
shot screenshot-amount-grouped.png

keys shift+Tab               # back to the amount
type_text "abc"
keys Tab                     # refused: the warning names the field
shot screenshot-amount-refused.png
keys Return                  # the box closes, the focus is back in the amount
type_text "1000"
keys Tab

# "Odsetki podatkowe" (its tab clicked: the window's own keys to reach it are
# another matter), then by the keyboard its "Dodaj", and Enter at once.
xdotool mousemove --window "$window" 428 33 click 1
sleep 0.5
keys Tab                     # from the grid to "Dodaj"
keys Return
sleep 1
keys Return
shot screenshot-new-rate-refused.png
keys Return                  # the box closes; the dialog stays, the focus in the date
type_text "31.02.2025"
keys Tab
type_text "10"
keys Return
shot screenshot-new-rate-bad-date.png
keys Return                  # the focus is back in the date, its text selected
type_text "01.12.2026"
keys Return                  # a good row: added, the dialog closes
shot screenshot-new-rate-added.png
echo "Saved the screenshots of refused and grouped input in docs/"
