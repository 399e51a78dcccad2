#!/usr/bin/env bash
# Takes the README's screenshots: the program runs on a virtual X display of
# 1366 × 768 under openbox, from a scratch folder with the shipped rate tables, is
# fed the 2500 zł tax example by the keyboard, and is photographed on the page
# "Odsetki - kwota" (docs/screenshot-amount.png) and on the results page
# (docs/screenshot-main.png); started again, it is fed 12 000 zł of commercial
# interest with the recovery compensation (docs/screenshot-compensation.png) and
# shown on the page "Odsetki handlowe" (docs/screenshot-commercial-rates.png).
set -euo pipefail

source "$(dirname "$0")/screenshot-session.sh"

# "Oblicz" has been pressed: the report preview opens over the window, and
# closing it ends the calculation.
close_preview() {
  local preview
  preview=$(timeout 20 xdotool search --sync --onlyvisible --name "^Obliczenia$" | head -1)
  sleep 1
  xdotool windowfocus --sync "$preview" key Escape
  sleep 1
}

start_program

# The focus starts in "Rodzaj odsetek"; the disabled contractual rate is skipped.
keys Tab                     # "Kwota zaległości"
type_text "2500"
keys Tab                     # "Termin płatności"
type_text "14.05.2002"
keys Tab                     # "Data zapłaty"
type_text "03.02.2003"
keys Tab                     # "Dzisiejsza data"
keys Tab                     # "w całości"
keys Tab                     # "Opis dodatkowy"
type_text "Faktura 17/2002"
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab   # back to the amount ...
keys Tab Tab Tab Tab Tab Tab   # ... and through to "Oblicz": leaving the amount opens it
keys space
close_preview

import -window "$window" "$root/docs/screenshot-amount.png"
keys ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab   # to "Obliczenia"
sleep 0.5
import -window "$window" "$root/docs/screenshot-main.png"

# Commercial interest from a fresh start: 12 000 zł due 16.03.2026, paid
# 15.04.2026, with the compensation at the euro rate of 27.02.2026.
kill "$pid"
wait "$pid" 2>/dev/null || true
start_program
keys Down Down Down Down Down   # "handlowe"
keys Tab                     # "Kwota zaległości"
type_text "12000"
keys Tab                     # "Termin płatności"
type_text "16.03.2026"
keys Tab                     # "Data zapłaty"
type_text "15.04.2026"
keys Tab                     # "Dzisiejsza data"
keys Tab                     # "w całości"
keys Tab space               # "Rekompensata za koszty odzyskiwania należności"
keys Tab                     # "Kurs średni EUR (NBP)"
type_text "4,2345"
keys Tab                     # "Opis dodatkowy"
type_text "Faktura 31/2026"
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab   # back to the amount ...
keys Tab Tab Tab Tab Tab Tab Tab Tab   # ... and through to "Oblicz"
keys space
close_preview
import -window "$window" "$root/docs/screenshot-compensation.png"
keys ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab   # to "Odsetki handlowe"
sleep 0.5
import -window "$window" "$root/docs/screenshot-commercial-rates.png"
echo "Saved docs/screenshot-main.png, docs/screenshot-amount.png, docs/screenshot-compensation.png" \
  "and docs/screenshot-commercial-rates.png"
