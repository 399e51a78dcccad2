/*
 * Paints the globe icon at run time and dresses a flat push button as a web link: an underlined
 * blue caption, a hand cursor, the globe at 20 pixels, and a style sheet that drops the border
 * except for a dotted one on focus.
 */
#include "widgets/link_button.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon GlobeIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1.5-pixel inset keeps the 1.2-pixel outline inside the pixmap; for size 20 the ball is
    // 17 pixels across.
    const QRectF ball(1.5, 1.5, size - 3.0, size - 3.0);
    // The gradient's centre sits up and left of the ball's (4 pixels for size 20), so the light
    // falls on that side.
    QRadialGradient sea(ball.center() - QPointF(size / 5.0, size / 5.0), size * 0.7);
    sea.setColorAt(0, QColor(150, 200, 255));
    sea.setColorAt(1, QColor(20, 80, 190));
    painter.setPen(QPen(QColor(10, 50, 130), 1.2));
    painter.setBrush(sea);
    painter.drawEllipse(ball);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(230, 240, 255), 1.0));
    const QPointF c = ball.center();
    const double r = ball.width() / 2;
    painter.drawEllipse(c, r * 0.45, r);                          // meridian
    painter.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    painter.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));   // equator
    // Two shorter lines at half the radius above and below the equator stand for parallels.
    painter.drawLine(QPointF(c.x() - r * 0.85, c.y() - r * 0.5), QPointF(c.x() + r * 0.85, c.y() - r * 0.5));
    painter.drawLine(QPointF(c.x() - r * 0.85, c.y() + r * 0.5), QPointF(c.x() + r * 0.85, c.y() + r * 0.5));
    return QIcon(pixmap);
}

LinkButton::LinkButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFlat(true);
    // Not auto-default, so having the focus in a dialog does not make it the default button.
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    setIcon(GlobeIcon(20));
    setIconSize(QSize(20, 20));
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    setPalette(colours);
    // A flat button keeps the background of what it stands on.
    setStyleSheet(QStringLiteral("QPushButton { color: #0000ff; border: none; padding: 2px 4px; text-align: left; }"
                                 "QPushButton:focus { border: 1px dotted #0000ff; }"));
}
