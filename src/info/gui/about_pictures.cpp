/*
 * Paints the pictures of the About box and the change history into pixmaps with QPainter: a
 * speckled texture, five animation frames of a calendar beside a growing pile of coins, and two
 * 32-pixel icons. The file-local helpers DrawCoin and DrawCalendar draw onto whatever painter they
 * are given. InterestAnimationFrames and AboutIcon reuse them at different places and tilts. Each
 * public function makes its own pixmap and painter, so calls share no state and can come in any
 * order.
 */
#include "info/gui/about_pictures.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

QPixmap SpeckledTexture(int width, int height)
{
    // The texture is opaque: it is filled with one blue before any speckle is drawn.
    QPixmap texture(width, height);
    texture.fill(QColor(196, 222, 246));
    QPainter painter(&texture);
    QRandomGenerator speckles(20031015);   // the same texture at every start
    // There are width*height/6 speckles, so 600 x 60 gives 6000. With a zero width or height the
    // loop does not run, so bounded() is never asked for a value below zero.
    for (int i = 0; i < width * height / 6; ++i) {
        const int x = speckles.bounded(width), y = speckles.bounded(height);
        // bounded(3) yields 0, 1 or 2, which picks the mid, light or dark blue.
        const int shade = speckles.bounded(3);
        const QColor colour = shade == 0 ? QColor(160, 196, 234) : shade == 1 ? QColor(226, 238, 252) : QColor(140, 180, 226);
        // Each speckle is a run one or two pixels wide and one pixel high.
        painter.fillRect(x, y, 1 + speckles.bounded(2), 1, colour);
    }
    return texture;
}

namespace {

void DrawCoin(QPainter& painter, const QPointF& centre, double tilt)
{
    // The face is an ellipse 48 wide and 16*tilt high, centred on `centre`: a tilt of 1.0 gives 16
    // pixels and 1.4 gives 22.4.
    const QRectF face(centre.x() - 24, centre.y() - 8 * tilt, 48, 16 * tilt);
    painter.setPen(QPen(QColor(140, 100, 10), 1));
    painter.setBrush(QColor(196, 150, 30));
    // The rim comes first: a 6-pixel band from the face's middle plus the face ellipse shifted 6
    // down. The gold face is drawn last and covers their upper half, so changing this order would
    // hide the face.
    painter.drawRect(QRectF(face.left(), face.center().y(), face.width(), 6));
    painter.drawEllipse(face.translated(0, 6));
    QLinearGradient gold(face.topLeft(), face.bottomRight());
    gold.setColorAt(0, QColor(255, 236, 140));
    gold.setColorAt(1, QColor(222, 170, 40));
    painter.setBrush(gold);
    painter.drawEllipse(face);
}

void DrawCalendar(QPainter& painter, int day)
{
    // The sheet sits in the left part of the 169 x 150 frame, leaving the right side free for the
    // coins.
    const QRectF sheet(10, 28, 74, 84);
    painter.setPen(QPen(QColor(90, 90, 110), 1));
    painter.setBrush(QColor(250, 250, 252));
    painter.drawRoundedRect(sheet, 5, 5);
    painter.setBrush(QColor(200, 30, 40));
    // The red band is rounded at every corner. The fillRect below repaints its lower 8 pixels
    // square, so the band meets the white sheet flat, and the half-pixel inset keeps the sheet's
    // side outline visible.
    painter.drawRoundedRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 22), 5, 5);
    painter.fillRect(QRectF(sheet.left() + 0.5, sheet.top() + 14, sheet.width() - 1, 8), QColor(200, 30, 40));
    QFont month(QStringLiteral("DejaVu Sans"));
    month.setPixelSize(12);
    month.setBold(true);
    painter.setFont(month);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(sheet.left(), sheet.top(), sheet.width(), 22), Qt::AlignCenter, QStringLiteral("TERMIN"));
    QFont figures = month;
    figures.setPixelSize(38);
    painter.setFont(figures);
    painter.setPen(QColor(40, 40, 60));
    // The day number is centred in the 62 pixels of the sheet below the band.
    painter.drawText(QRectF(sheet.left(), sheet.top() + 22, sheet.width(), sheet.height() - 22), Qt::AlignCenter,
                     QString::number(day));
    painter.setPen(QPen(QColor(200, 200, 210), 1));
    for (double x : {sheet.left() + 18, sheet.right() - 18})   // rings
        painter.drawLine(QPointF(x, sheet.top() - 6), QPointF(x, sheet.top() + 6));
}

}  // namespace

QList<QPixmap> InterestAnimationFrames()
{
    QList<QPixmap> frames;
    for (int frame = 0; frame < 5; ++frame) {
        QPixmap picture(169, 150);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);

        // The glow is centred in the frame with a radius of 95, so it reaches just past the
        // corners.
        QRadialGradient glow(QPointF(84, 75), 95);
        glow.setColorAt(0, QColor(255, 255, 255, 235));
        glow.setColorAt(1, QColor(235, 225, 255, 200));
        painter.setPen(QPen(QColor(150, 120, 200), 1));
        painter.setBrush(glow);
        // The half-pixel offset puts the 1-pixel outline on whole pixels, and 168 x 149 keeps it
        // inside the 169 x 150 pixmap.
        painter.drawRoundedRect(QRectF(0.5, 0.5, 168, 149), 10, 10);

        // Frames 0 to 4 show days 15 to 19.
        DrawCalendar(painter, 15 + frame);

        // One more coin on the pile in every frame, the newest one still falling.
        const QPointF base(128, 128);
        // Settled coins stack 10 pixels apart upward from y 128. In frame 2 they sit at 128 and
        // 118, and the falling coin is at 128 - 30 = 98, one step above the pile.
        for (int coin = 0; coin < frame; ++coin)
            DrawCoin(painter, base - QPointF(0, coin * 10), 1.0);
        // In frame 4 the gap is dropped, so the fifth coin lands at 88 on top of the pile.
        DrawCoin(painter, base - QPointF(0, frame * 10 + (frame == 4 ? 0 : 10)), 1.0);

        QFont percent(QStringLiteral("DejaVu Sans"));
        percent.setPixelSize(26);
        percent.setBold(true);
        painter.setFont(percent);
        // The alpha grows from 120 to 240 over the five frames, so the percent sign darkens as the
        // coins pile up.
        painter.setPen(QColor(0, 110, 0, 120 + frame * 30));
        painter.drawText(QRectF(100, 4, 60, 36), Qt::AlignCenter, QStringLiteral("%"));
        frames << picture;
    }
    return frames;
}

QIcon AboutIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // With a tilt of 1.4 the face runs from x -8 to 40. The coin's sides pass the 32-pixel edges
    // and are cut off.
    DrawCoin(painter, QPointF(16, 14), 1.4);
    QFont percent(QStringLiteral("DejaVu Sans"));
    percent.setPixelSize(15);
    percent.setBold(true);
    painter.setFont(percent);
    painter.setPen(QColor(120, 70, 0));
    painter.drawText(QRectF(4, 2, 24, 24), Qt::AlignCenter, QStringLiteral("%"));
    return QIcon(pixmap);
}

QIcon HistoryIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(80, 80, 100), 1.2));
    painter.setBrush(QColor(255, 252, 230));
    painter.drawRect(QRectF(6.5, 3.5, 19, 25));
    painter.setPen(QPen(QColor(60, 90, 170), 1.5));
    // The rows are at y 9, 14, 19 and 24: each is a short dash followed by a longer line, like a
    // list on the page.
    for (int y = 9; y <= 24; y += 5) {
        painter.drawLine(QPointF(9.5, y), QPointF(11.5, y));
        painter.drawLine(QPointF(13.5, y), QPointF(22.5, y));
    }
    return QIcon(pixmap);
}
