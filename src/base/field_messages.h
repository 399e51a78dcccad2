#pragma once
#include <QString>

// The warnings that refuse what was typed into a field, naming the field by
// its caption, so that the user knows where to look.

// "Termin płatności: „31.02.2025” nie jest poprawną datą (dd.mm.rrrr)".
QString NotADateMessage(const QString& fieldCaption, const QString& typed);

// "Kwota musi być liczbą, a wpisano: abc".
QString NotANumberMessage(const QString& fieldCaption, const QString& typed);
