/*
 * Sets or clears the yellow ground; switching it off restores the application palette's base
 * colour, not the field's earlier one.
 */
#include "widgets/field_highlight.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

void Highlight(QWidget* field, bool on)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, on ? QColor(Qt::yellow) : QApplication::palette().color(QPalette::Base));
    field->setPalette(palette);
}
