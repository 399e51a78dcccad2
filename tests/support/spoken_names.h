#pragma once
// What a screen reader says for a field: its accessible name, or the text of
// the label whose buddy it is.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

inline QString SpokenName(const QWidget* field, const QWidget* window)
{
    if (!field->accessibleName().isEmpty())
        return field->accessibleName();
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == field)
            return label->text().remove(QLatin1Char('&'));
    return {};
}

// The object names of the fields of `window` a screen reader would name by
// their kind only. The line edit inside a combo box or a spin box is part of
// that control and is named with it.
inline QStringList FieldsWithoutSpokenName(const QWidget* window)
{
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const bool field = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                           qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
        const QWidget* owner = widget->parentWidget();
        const bool part = owner && (qobject_cast<const QComboBox*>(owner) || qobject_cast<const QAbstractSpinBox*>(owner));
        if (field && !part && SpokenName(widget, window).isEmpty())
            unnamed << widget->objectName();
    }
    return unnamed;
}
