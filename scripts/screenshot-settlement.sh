#!/usr/bin/env bash
# Takes the README's screenshot of the page "Rozliczenie wpłat"
# (docs/screenshot-settlement.png): the program runs on a virtual X display of
# 1366 × 768 under openbox, from a scratch folder with the shipped rate tables,
# and is fed by the keyboard alone 883 zł of tax arrears due 10.01.2024 with
# two payments, settled on 31.03.2025.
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

keys() { xdotool key --delay 120 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 60 "$1"; sleep 0.3; }

# A temporary folder of its own keeps its single-instance guard apart from a
# copy that may be running elsewhere on the machine.
(cd "$work" && TMPDIR="$work" LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 exec ./tamblor) &
pid=$!
window=$(xdotool search --sync --onlyvisible --name "^Tamblor, wersja")
xdotool windowfocus --sync "$window"
# The page and its results want more room than the opening size.
xdotool windowsize --sync "$window" 1300 740 windowmove "$window" 30 0
sleep 1

keys ctrl+Tab ctrl+Tab ctrl+Tab   # to "Rozliczenie wpłat", into "Rodzaj odsetek": "podatkowe"
keys Tab                          # "Kwota zaległości" (the contractual rate is closed)
type_text "883"
keys Tab                          # "Termin płatności"
type_text "10.01.2024"
keys Tab                          # "Stan na dzień"
type_text "31.03.2025"
keys Tab                          # the list of payments (the order is closed for tax arrears)
keys Tab space                    # "Dodaj wpłatę do listy"
sleep 1
type_text "15.06.2024"
keys Tab
type_text "436"
keys Return
sleep 0.5
keys space                        # the button still has the focus: the next payment
sleep 1
type_text "20.11.2024"
keys Tab
type_text "200"
keys Return
sleep 0.5
keys Tab Tab Tab Tab Tab          # past the other list buttons to "Opis dodatkowy"
type_text "Decyzja 12/2024"
keys Tab Return                   # "Oblicz"
preview=$(timeout 20 xdotool search --sync --onlyvisible --name "^Obliczenia$" | head -1)
sleep 1
mkdir -p "$root/docs"
import -window "$preview" "$root/docs/screenshot-settlement-report.png"
xdotool windowfocus --sync "$preview" key Escape
sleep 1
import -window "$window" "$root/docs/screenshot-settlement.png"
echo "Saved docs/screenshot-settlement.png and docs/screenshot-settlement-report.png"
