# Sourced by the screenshot scripts: what every one of them does before it
# feeds the program its keys.
#
# Run outside a display, it installs what it needs, builds the program and runs
# the calling script again on a virtual X display of 1366 × 768. On the display
# it starts openbox, lays the program with the shipped rate tables, templates
# and help into a scratch folder removed at the end, and gives:
#   keys KEY...       xdotool keys, with a pause after them
#   type_text TEXT    typed as from a keyboard
#   start_program     starts the program and waits for its window ($window,
#                     focused; $pid); each start gets a temporary folder of its
#                     own so its single-instance guard stays apart from a copy
#                     running elsewhere on the machine
# KEY_PAUSE (seconds) lengthens the pause after keys and typing.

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
mkdir -p "$work/tmp" "$root/docs"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

KEY_PAUSE=${KEY_PAUSE:-0.3}
keys() { xdotool key --delay 120 "$@"; sleep "$KEY_PAUSE"; }
type_text() { xdotool type --delay 60 "$1"; sleep "$KEY_PAUSE"; }

start_program() {
  (cd "$work" && TMPDIR="$work/tmp" LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 exec ./tamblor) &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --name "^Tamblor, wersja")
  xdotool windowfocus --sync "$window"
  sleep 1
}
