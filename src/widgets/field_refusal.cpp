#include "widgets/field_refusal.h"

#include <QLineEdit>
#include <QTimer>
#include <memory>

#include "base/field_messages.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/user_interaction.h"

namespace {

void TakeFocusBack(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

}  // namespace

bool FieldHoldsNumber(CalcEdit* field, const QString& caption, UserInteraction& ui)
{
    if (field->holdsNumber())
        return true;
    ui.warn(NotANumberMessage(caption, field->text()));
    TakeFocusBack(field);
    return false;
}

bool FieldHoldsDateOrNothing(DateEdit* field, const QString& caption, UserInteraction& ui)
{
    if (field->isEmpty() || field->isValidDate())
        return true;
    ui.warn(NotADateMessage(caption, field->text()));
    TakeFocusBack(field);
    return false;
}

void RefuseTextThatIsNoNumber(CalcEdit* field, const QString& caption, UserInteraction* ui)
{
    field->setNumbersOnly(true);
    // Said once the focus has settled, and once while its box is up (the box
    // runs an event loop of its own, in which the focus moves again).
    auto refusing = std::make_shared<bool>(false);
    QObject::connect(field, &CalcEdit::textRefused, field, [field, caption, ui, refusing] {
        QTimer::singleShot(0, field, [field, caption, ui, refusing] {
            if (*refusing || !field->isVisible() || !field->isEnabled() || field->holdsNumber())
                return;
            *refusing = true;
            FieldHoldsNumber(field, caption, *ui);
            *refusing = false;
        });
    });
}
