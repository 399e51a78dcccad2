#pragma once
// The captions of the typed fields of page "Odsetki - kwota", by which the
// page's frames show them and its warnings name them.
#include <QString>

inline const QString kAmountCaption = QStringLiteral("Kwota zaległości");
inline const QString kContractualRateCaption = QStringLiteral("Odsetki umowne");
inline const QString kPaidCaption = QStringLiteral("Spłacona część");
inline const QString kEuroRateCaption = QStringLiteral("Kurs średni EUR (NBP)");
inline const QString kDueDateCaption = QStringLiteral("Termin płatności");
inline const QString kPaymentDateCaption = QStringLiteral("Data zapłaty");
