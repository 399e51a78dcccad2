/*
 * Makes the statutory interest new-rate dialog: NewRateDialog gets a fixed look of two Polish
 * texts, a yellow colour and three numbers, and the object name Form5.
 */
#include "rates/gui/unit5.h"

namespace {

NewRateDialogLook StatutoryLook()
{
    return {QStringLiteral("Odsetki ustawowe"),
            QStringLiteral("Nowa stawka odsetek\nustawowych"),
            QColor(255, 255, 0),   // yellow
            19,
            70,
            70};
}

}  // namespace

TForm5::TForm5(RateTableBinding target, const RegionalSettings& regional, UserInteraction* ui, QWidget* parent)
    : NewRateDialog(StatutoryLook(), std::move(target), regional, ui, parent)
{
    setObjectName(QStringLiteral("Form5"));
}
