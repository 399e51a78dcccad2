/*
 * Paints a text three times with offsets for an engraved look, sized by its font.
 */
#include "widgets/shadow_label.h"

#include <QPainter>

// The text starts in the palette's button colour; setColours() replaces all three colours and
// repaints.
ShadowLabel::ShadowLabel(const QString& text, QWidget* parent)
    : QWidget(parent),
      m_text(text),
      m_textColour(palette().color(QPalette::Button)),
      m_shadow(Qt::red),
      m_highlight(Qt::white)
{
}

void ShadowLabel::setColours(const QColor& text, const QColor& shadow, const QColor& highlight)
{
    m_textColour = text;
    m_shadow = shadow;
    m_highlight = highlight;
    update();
}

QSize ShadowLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(m_text) + metrics.averageCharWidth() + 2, metrics.height() + 2);
}

void ShadowLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    // The one-pixel inset leaves room for the shadow and highlight drawn a pixel beyond each side.
    const QRect area = rect().adjusted(1, 1, -1, -1);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    painter.setPen(m_shadow);
    painter.drawText(area.translated(-1, -1), flags, m_text);
    painter.setPen(m_highlight);
    painter.drawText(area.translated(1, 1), flags, m_text);
    painter.setPen(m_textColour);
    painter.drawText(area, flags, m_text);
}
