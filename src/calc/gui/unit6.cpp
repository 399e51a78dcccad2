#include "calc/gui/unit6.h"

TForm6::TForm6(const RegionalSettings& regional, UserInteraction* ui, QWidget* parent)
    : EntryDialog(QStringLiteral("Zaliczka"), QStringLiteral("Ok"), regional, ui, parent)
{
    setObjectName(QStringLiteral("Form6"));
}
