/*
 * An integer spin box whose validator never rejects a keystroke and whose fixup clamps or resets
 * the text.
 */
#include "widgets/spin_edit.h"

#include <QLineEdit>
#include <algorithm>

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State SpinEdit::validate(QString& input, int&) const
{
    bool isInteger = false;
    const int number = input.trimmed().toInt(&isInteger);
    // Any other text is Intermediate, never Invalid, so typing is never blocked.
    if (isInteger && number >= minimum() && number <= maximum())
        return QValidator::Acceptable;
    return QValidator::Intermediate;
}

void SpinEdit::fixup(QString& input) const
{
    bool isInteger = false;
    // Read as 64-bit so a number past int's range still clamps rather than counting as not an
    // integer.
    const qlonglong number = input.trimmed().toLongLong(&isInteger);
    const qlonglong fixed = isInteger ? std::clamp<qlonglong>(number, minimum(), maximum()) : minimum();
    input = QString::number(fixed);
}
