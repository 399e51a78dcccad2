/*
 * Paints the dialog's ground as full-width horizontal bands, each with the fixed red and green and
 * the band's own blue, taken for the current height.
 */
#include "widgets/gradient_dialog.h"

#include <QPainter>

#include "base/band_gradient.h"

GradientDialog::GradientDialog(int red, int green, QWidget* parent)
    : QDialog(parent), m_red(red), m_green(green)
{
}

void GradientDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int width = this->width();
    for (const GradientBand& band : VisibleGradientBands(height()))
        painter.fillRect(0, band.top, width, band.bottom - band.top, QColor(m_red, m_green, band.blue));
}
