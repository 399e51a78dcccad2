/*
 * Paints a dark green gradient, six rotated banknotes and a darkening veil into a pixmap of any
 * size. The notes are laid out in a 260 x 380 design space, and the painter is scaled to the
 * requested size, so the notes stretch with the pixmap's aspect ratio. DrawNote draws one note
 * about its own centre.
 */
#include "rates/gui/banknotes_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Position in design units, rotation in degrees, the colours of paper and ink, and the label
// printed in the corner.
struct Note {
    double x, y, angle;
    QColor paper;
    QColor ink;
    const char* value;
};

void DrawNote(QPainter& painter, const Note& note)
{
    // The body is centred on the origin, so the translate and rotate below turn each note about
    // its own centre.
    const QRectF body(-78, -40, 156, 80);
    // save and restore keep one note's transform, pen and font from carrying over to the next.
    painter.save();
    painter.translate(note.x, note.y);
    painter.rotate(note.angle);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    // The shadow is drawn first, offset 3 right and 4 down, so the note's body covers all of it
    // but the offset edge.
    painter.drawRoundedRect(body.translated(3, 4), 4, 4);   // shadow

    QLinearGradient paper(body.topLeft(), body.bottomRight());
    paper.setColorAt(0, note.paper.lighter(118));
    paper.setColorAt(1, note.paper.darker(108));
    painter.setBrush(paper);
    painter.setPen(QPen(note.ink, 1.2));
    painter.drawRoundedRect(body, 4, 4);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(note.ink, 0.8));
    painter.drawRoundedRect(body.adjusted(6, 6, -6, -6), 2, 2);
    for (int i = 0; i < 5; ++i)   // guilloche waves
        painter.drawArc(QRectF(-70 + i * 6, -30 + i * 2, 70, 60 - i * 4), 30 * 16, 300 * 16);

    painter.setBrush(note.paper.lighter(130));
    painter.drawEllipse(QPointF(42, 0), 21, 24);   // portrait medallion
    painter.setBrush(note.ink);
    painter.drawEllipse(QPointF(42, -6), 7, 8);
    // The chord over the upper half of its rectangle, below the small head ellipse, forms the
    // shoulders of the portrait.
    painter.drawChord(QRectF(30, 2, 24, 22), 0, 180 * 16);

    QFont figures(QStringLiteral("DejaVu Serif"));
    figures.setPixelSize(20);
    figures.setBold(true);
    painter.setFont(figures);
    painter.setPen(note.ink);
    painter.drawText(QRectF(-72, -36, 70, 26), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(note.value));
    QFont small = figures;
    small.setPixelSize(9);
    small.setBold(false);
    painter.setFont(small);
    painter.drawText(QRectF(-72, 16, 100, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZŁOTYCH"));
    painter.restore();
}

}  // namespace

QPixmap BanknotesPicture(int width, int height)
{
    QPixmap picture(width, height);
    // The pixmap is not filled, because the fillRect with the gradient below covers every pixel.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient cloth(0, 0, 0, height);
    cloth.setColorAt(0, QColor(18, 58, 40));
    cloth.setColorAt(1, QColor(8, 30, 22));
    painter.fillRect(picture.rect(), cloth);

    // A 520 x 380 pixmap gives sx = 2 and sy = 1, so the notes are twice as wide but keep their
    // height.
    const double sx = width / 260.0, sy = height / 380.0;
    painter.scale(sx, sy);
    // Notes are drawn in array order, so each one lies over those listed before it.
    const Note notes[] = {
        {70, 50, -18, QColor(150, 130, 170), QColor(70, 40, 90), "200"},
        {190, 95, 14, QColor(120, 160, 120), QColor(30, 80, 40), "100"},
        {80, 190, 8, QColor(150, 170, 200), QColor(30, 60, 110), "50"},
        {185, 260, -12, QColor(200, 160, 120), QColor(110, 60, 30), "20"},
        {75, 330, 20, QColor(120, 160, 120), QColor(30, 80, 40), "100"},
        {200, 360, -4, QColor(150, 130, 170), QColor(70, 40, 90), "200"},
    };
    for (const Note& note : notes)
        DrawNote(painter, note);

    // Darken the middle, where the explanatory text stands.
    painter.resetTransform();
    QLinearGradient veil(0, 0, 0, height);
    veil.setColorAt(0, QColor(0, 0, 0, 60));
    // The alpha goes 60 → 150 → 60 from top to bottom, so the band at half height is the darkest.
    veil.setColorAt(0.5, QColor(0, 0, 0, 150));
    veil.setColorAt(1, QColor(0, 0, 0, 60));
    painter.fillRect(picture.rect(), veil);
    return picture;
}
