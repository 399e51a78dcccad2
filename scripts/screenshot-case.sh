#!/usr/bin/env bash
# Takes the screenshots of the page "Sprawa" (docs/screenshot-case.png), of its
# claim dialog (docs/screenshot-case-claim.png) and of the preview of claims
# imported from a spreadsheet (docs/screenshot-case-import.png): the program
# runs on a virtual X display of 1366 × 768 under openbox, from a scratch
# folder with the shipped rate tables, at a laptop's size, and is fed by the
# keyboard alone the README's case of three claims as of 31.12.2025.
set -euo pipefail

source "$(dirname "$0")/screenshot-session.sh"

cat > "$work/faktury.csv" <<'CSV'
Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty;Rodzaj;Stawka
FV 11/2025;12 300,00;15.09.2025;20.10.2025;6 000,00;handlowe;
FV 11/2025;;;20.11.2025;6 300,00;;
FV 12/2025;2 460,00;30.09.2025;;;handlowe;
Umowa 5/2025;1.000,00;2025-06-30;;;umowne;12,5
CSV

start_program
# A laptop's screen, the window over all of it.
xdotool windowsize --sync "$window" 1366 740 windowmove "$window" 0 0
sleep 1

# One claim through the dialog: the fields from "Dokument" on, Tab between them.
claim_fields() {
  type_text "$1"; keys Tab
  type_text "$2"; keys Tab
  type_text "$3"; keys Tab
  type_text "$4"; keys Tab        # the kind by its first letters
}

keys ctrl+shift+Tab               # back round from the first page to the last, "Sprawa": "Nazwa" of the creditor
type_text "Hurtownia Łań sp. z o.o."; keys Tab
type_text "ul. Łąkowa 5, 00-950 Warszawa"; keys Tab
type_text "5260250274"; keys Tab
type_text "Jan Kowalski"; keys Tab
type_text "ul. Polna 1, 05-500 Piaseczno"; keys Tab Tab
keys ctrl+a; type_text "31.12.2025"
keys Tab Tab Tab                  # past the order and the grid to "Dodaj…"

keys space; sleep 1               # a commercial invoice paid late, with the compensation
claim_fields "FV 1/2025" "10000" "10.03.2025" "h"
keys space Tab                    # the compensation claimed; its euro rate
type_text "4,1839"; keys Tab Tab  # past "Kurs z NBP" to "Data wpłaty"
type_text "09.04.2025"; keys Tab
type_text "10000"; keys Return    # the payment into the list
keys Return; sleep 1              # "OK"

keys space; sleep 1               # an unpaid one
claim_fields "FV 9/2025" "60000" "28.11.2025" "h"
keys space Tab
type_text "4,2"; keys Return; sleep 1

keys space; sleep 1               # a statutory claim with a payment
claim_fields "Umowa 3/2024" "1000" "31.01.2025" "ust"
type_text "01.07.2025"; keys Tab
type_text "300"; keys Return
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "^Roszczenie$" | head -1)
sleep 1
import -window "$dialog" "$root/docs/screenshot-case-claim.png"
keys Return; sleep 1              # "OK"

keys shift+Tab ctrl+Home; sleep 1 # from "Dodaj…" back to the grid, its first claim
import -window "$window" "$root/docs/screenshot-case.png"

keys Tab Tab Tab Tab space        # "Dodaj…", "Zmień…", "Usuń", "Importuj z CSV…"
sleep 2
type_text "$work/faktury.csv"; keys Return
preview=$(timeout 20 xdotool search --sync --onlyvisible --name "^Import roszcze" | head -1)
sleep 1
import -window "$preview" "$root/docs/screenshot-case-import.png"
keys Escape
echo "Saved docs/screenshot-case.png, docs/screenshot-case-claim.png and docs/screenshot-case-import.png"
