/*
 * Gives the shared entry dialog the advance captions "Zaliczka", "Data wpłaty" and "Kwota
 * zaliczki", and names it Form6.
 */
#include "calc/gui/unit6.h"

TForm6::TForm6(const RegionalSettings& regional, UserInteraction* ui, QWidget* parent)
    : EntryDialog({QStringLiteral("Zaliczka"), QString::fromUtf8("Data wpłaty"), QStringLiteral("Kwota zaliczki")}, regional,
                  ui, parent)
{
    setObjectName(QStringLiteral("Form6"));
}
