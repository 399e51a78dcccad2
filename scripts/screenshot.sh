#!/usr/bin/env bash
# Takes the README's screenshots: the program runs on a virtual X display from a
# scratch folder with the shipped rate tables, is fed the 2500 zł tax example by
# the keyboard, and is photographed on the page "Odsetki - kwota"
# (docs/screenshot-amount.png) and on the results page (docs/screenshot-main.png).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}

if [ -z "${TAMBLOR_SCREENSHOT_DISPLAY:-}" ]; then
  "$root/scripts/install-deps" xdotool imagemagick
  cmake -S "$root" -B "$build" >/dev/null
  cmake --build "$build" -j 2 --target tamblor tamblor_data >/dev/null
  exec xvfb-run -a -s "-screen 0 1024x768x24" env TAMBLOR_SCREENSHOT_DISPLAY=1 BUILD="$build" "$0" "$@"
fi

work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The program with the shipped rate tables, templates and help laid beside it.
cp "$build/bin/tamblor" "$work/"
cp "$root"/data/St_*.txt "$work/"
find "$root/data" -maxdepth 1 -type f \( -name '*.frf' -o -name '*.html' \) -exec cp {} "$work/" \;
(cd "$work" && LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 exec ./tamblor) &
pid=$!

window=$(xdotool search --sync --onlyvisible --name "^Tamblor, wersja")
xdotool windowfocus --sync "$window"
sleep 1
keys() { xdotool key --delay 120 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 60 "$1"; sleep 0.3; }

# The focus starts in "Rodzaj odsetek"; the disabled contractual rate is skipped.
keys Tab                     # "Kwota zaległości"
type_text "2500"
keys Tab                     # "Termin płatności"
type_text "14.05.2002"
keys Tab                     # "Data zapłaty"
type_text "03.02.2003"
keys Tab                     # "w całości"
keys Tab                     # "Opis dodatkowy"
type_text "Faktura 17/2002"
keys shift+Tab shift+Tab shift+Tab shift+Tab   # back to the amount ...
keys Tab Tab Tab Tab Tab     # ... and through to "Oblicz": leaving the amount opens it
keys space
# The report preview opens over the window; closing it ends the calculation.
preview=$(timeout 20 xdotool search --sync --onlyvisible --name "^Obliczenia$" | head -1)
sleep 1
xdotool windowfocus --sync "$preview" key Escape
sleep 1

mkdir -p "$root/docs"
import -window "$window" "$root/docs/screenshot-amount.png"
keys ctrl+Tab ctrl+Tab ctrl+Tab   # to "Obliczenia"
sleep 0.5
import -window "$window" "$root/docs/screenshot-main.png"
echo "Saved docs/screenshot-main.png and docs/screenshot-amount.png"
