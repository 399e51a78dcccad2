#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "base/app_settings.h"
#include "calc/case_document.h"
#include "calc/debt_case.h"

// What the documents of a case say besides their rows: who writes to whom,
// which claims a document lists, by which provisions, and by when to pay.

// The party's name, address and "NIP: …", a line each, the empty ones left out.
QString PartyLines(const CaseParty& party);

// A claim goes on the interest note when some of it was paid after its due
// date; an unpaid claim is for a payment demand.
bool OnInterestNote(const CaseClaim& claim);

// The indexes of the claims a document lists: the note those paid late, the
// demand those with something left to pay, the statement every claim.
std::vector<size_t> DocumentClaims(CaseDocument document, const DebtCase& debtCase, const SettledCase& settled);

// Why the document cannot be written, or nothing: a claim that cannot be
// settled ("Dokument „FV 2/2025”: …"), a note without a claim paid late, a
// demand with nothing left to pay on the case's day.
std::optional<QString> CaseDocumentRefusal(CaseDocument document, const DebtCase& debtCase,
                                           const SettledCase& settled);

// "Podstawa prawna" of the listed claims, a line each: the interest of every
// kind among them ("Odsetki ustawowe za zwłokę: art. 481 § 1 i § 2 Kodeksu
// cywilnego"), the compensation when one is claimed, and how the payments
// were set against interest and principal.
QStringList CaseLegalBases(const DebtCase& debtCase, const SettledCase& settled, const std::vector<size_t>& claims);

// The last day to pay on a demand written on `writtenOn`: that day plus the
// days of the settings.
DayNumber PaymentDeadline(DayNumber writtenOn, const AppSettings& settings);
