#pragma once
#include <QObject>

class QWidget;

// The field being edited shows a yellow ground, on every input page alike.
void Highlight(QWidget* field, bool on);

// Yellow from the moment the field takes the focus until it leaves it; for
// the program's own edits (CalcEdit, DateEdit), which say both.
template <typename Field>
void HighlightWhileEdited(Field* field)
{
    QObject::connect(field, &Field::focusEntered, field, [field] { Highlight(field, true); });
    QObject::connect(field, &Field::focusLeft, field, [field] { Highlight(field, false); });
}
