/*
 * Builds the two refusal texts from the field's caption and what was typed, trimmed of surrounding
 * blanks before it is shown.
 */
#include "base/field_messages.h"

QString NotADateMessage(const QString& fieldCaption, const QString& typed)
{
    return QString::fromUtf8("%1: „%2” nie jest poprawną datą (dd.mm.rrrr)").arg(fieldCaption, typed.trimmed());
}

QString NotANumberMessage(const QString& fieldCaption, const QString& typed)
{
    return fieldCaption + QString::fromUtf8(" musi być liczbą, a wpisano: ") + typed.trimmed();
}
