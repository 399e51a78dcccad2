/*
 * Gives the shared entry dialog the installment captions "Rata", "Termin płatności" and "Kwota
 * raty", and names it Form4.
 */
#include "calc/gui/unit4.h"

TForm4::TForm4(const RegionalSettings& regional, UserInteraction* ui, QWidget* parent)
    : EntryDialog({QStringLiteral("Rata"), QString::fromUtf8("Termin płatności"), QStringLiteral("Kwota raty")}, regional,
                  ui, parent)
{
    setObjectName(QStringLiteral("Form4"));
}
