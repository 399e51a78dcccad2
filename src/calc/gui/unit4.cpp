#include "calc/gui/unit4.h"

TForm4::TForm4(const RegionalSettings& regional, UserInteraction* ui, QWidget* parent)
    : EntryDialog(QStringLiteral("Rata"), QStringLiteral("OK"), regional, ui, parent)
{
    setObjectName(QStringLiteral("Form4"));
}
