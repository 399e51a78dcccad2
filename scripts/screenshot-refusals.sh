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

KEY_PAUSE=0.4
source "$(dirname "$0")/screenshot-session.sh"

# The whole screen: a warning box stands apart from the window it belongs to.
shot() { sleep 0.5; import -window root "$root/docs/$1"; }

start_program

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

# "Odsetki podatkowe" by Ctrl+Tab ("Obliczenia" is closed until a calculation),
# then its "Dodaj", and Enter at once.
keys ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab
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
