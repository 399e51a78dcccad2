/*
 * Makes the tax interest new-rate dialog: NewRateDialog gets a fixed look of two Polish texts, an
 * aqua colour and three numbers, and the object name Form2.
 */
#include "rates/gui/unit2.h"

namespace {

NewRateDialogLook TaxLook()
{
    return {QStringLiteral("Odsetki podatkowe"),
            QStringLiteral("Nowa stawka odsetek\nod zaległości podatkowych"),
            QColor(0, 255, 255),   // aqua
            22,
            100,
            100};
}

}  // namespace

TForm2::TForm2(RateTableBinding target, const RegionalSettings& regional, UserInteraction* ui, QWidget* parent)
    : NewRateDialog(TaxLook(), std::move(target), regional, ui, parent)
{
    setObjectName(QStringLiteral("Form2"));
}
