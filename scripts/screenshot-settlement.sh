#!/usr/bin/env bash
# Takes the README's screenshot of the page "Rozliczenie wpłat"
# (docs/screenshot-settlement.png): the program runs on a virtual X display of
# 1366 × 768 under openbox, from a scratch folder with the shipped rate tables,
# and is fed by the keyboard alone 883 zł of tax arrears due 10.01.2024 with
# two payments, settled on 31.03.2025.
set -euo pipefail

source "$(dirname "$0")/screenshot-session.sh"

start_program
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
import -window "$preview" "$root/docs/screenshot-settlement-report.png"
xdotool windowfocus --sync "$preview" key Escape
sleep 1
import -window "$window" "$root/docs/screenshot-settlement.png"
echo "Saved docs/screenshot-settlement.png and docs/screenshot-settlement-report.png"
