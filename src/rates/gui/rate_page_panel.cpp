/*
 * Builds the right-hand panel of a rate page and paints a picture of banknotes behind its widgets.
 * The three look factories give each table's button object names, explanation lines and text
 * colour. The constructor puts the bevel with "Dodaj" and "Usuń" at the top, the explanation and
 * the web link in the middle, and the two NBP buttons at the bottom. The panel only makes the
 * buttons; the page reads them through the accessors and connects them. paintEvent draws the
 * picture first and the frame after it, so the frame's lines stay on top.
 */
#include "rates/gui/rate_page_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "rates/gui/banknotes_picture.h"
#include "widgets/link_button.h"

namespace {

// The icon is 16 by 16 and drawn with 3-pixel round-capped strokes. A plus is green: two 10-pixel
// lines crossing at (8,8). Otherwise the icon is a red cross running corner to corner, from (4,4)
// to (12,12) and from (12,4) to (4,12).
QIcon SignIcon(bool plus)
{
    QPixmap pixmap(16, 16);
    // The fill is needed first because a new QPixmap's pixels are uninitialised; without it,
    // garbage would show around the strokes.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(plus ? QColor(0, 140, 0) : QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    if (plus) {
        painter.drawLine(8, 3, 8, 13);
        painter.drawLine(3, 8, 13, 8);
    } else {
        painter.drawLine(4, 4, 12, 12);
        painter.drawLine(12, 4, 4, 12);
    }
    return QIcon(pixmap);
}

}  // namespace

// The field order follows RatePagePanelLook: the five button object names, then the explanation
// lines, then their colour.
RatePagePanelLook RatePagePanel::taxLook()
{
    return {QStringLiteral("addTaxRateButton"),
            QStringLiteral("deleteTaxRateButton"),
            QStringLiteral("taxWebPageButton"),
            QStringLiteral("taxNbpUpdateButton"),
            QStringLiteral("taxNbpFileButton"),
            {QStringLiteral("Jeżeli chcesz sprawdzić, czy nie zostały"), QStringLiteral("ogłoszone nowe stawki odsetek "),
             QStringLiteral("od zaleglości podatkowych "), QStringLiteral("naciśnij przycisk")},
            QColor(0, 255, 0)};   // lime
}

RatePagePanelLook RatePagePanel::statutoryLook()
{
    return {QStringLiteral("addStatutoryRateButton"),
            QStringLiteral("deleteStatutoryRateButton"),
            QStringLiteral("statutoryWebPageButton"),
            QStringLiteral("statutoryNbpUpdateButton"),
            QStringLiteral("statutoryNbpFileButton"),
            {QStringLiteral("Jeżeli chcesz sprawdzić, "), QStringLiteral("czy nie zostały ogłoszone nowe"),
             QStringLiteral("stawki odsetek ustawowych "), QStringLiteral("naciśnij przycisk")},
            QColor(255, 255, 255)};
}

RatePagePanelLook RatePagePanel::commercialLook()
{
    return {QStringLiteral("addCommercialRateButton"),
            QStringLiteral("deleteCommercialRateButton"),
            QStringLiteral("commercialWebPageButton"),
            QStringLiteral("commercialNbpUpdateButton"),
            QStringLiteral("commercialNbpFileButton"),
            {QStringLiteral("Jeżeli chcesz sprawdzić, "), QStringLiteral("czy nie zostały ogłoszone nowe"),
             QStringLiteral("stawki odsetek handlowych "), QStringLiteral("naciśnij przycisk")},
            QColor(255, 200, 0)};   // amber
}

RatePagePanel::RatePagePanel(const RatePagePanelLook& look, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setMinimumHeight(300);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel"));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setLineWidth(2);
    // With auto-fill on, the bevel paints its palette's window colour, so "Dodaj" and "Usuń" sit
    // on a plain plate over the picture.
    bevel->setAutoFillBackground(true);

    m_add = new QPushButton(SignIcon(true), QStringLiteral("Dodaj"), bevel);
    m_add->setObjectName(look.addButtonName);
    m_delete = new QPushButton(SignIcon(false), QStringLiteral("Usuń"), bevel);
    m_delete->setObjectName(look.deleteButtonName);
    for (QPushButton* button : {m_add, m_delete}) {
        // Auto-default is turned off so that, when the panel sits inside a dialog, a focused
        // "Dodaj" or "Usuń" does not become the default button that Enter presses.
        button->setAutoDefault(false);
        button->setMinimumWidth(90);
    }
    auto* bevelLayout = new QHBoxLayout(bevel);
    bevelLayout->setContentsMargins(10, 8, 10, 8);
    bevelLayout->setSpacing(10);
    bevelLayout->addWidget(m_add);
    bevelLayout->addWidget(m_delete);

    // Joining with newlines turns each list item into one line of the centred label; the trailing
    // spaces that some items carry stay in the text.
    auto* explanation = new QLabel(look.explanation.join(QLatin1Char('\n')), this);
    explanation->setObjectName(QStringLiteral("Explanation"));
    explanation->setAlignment(Qt::AlignCenter);
    QFont bold = explanation->font();
    bold.setBold(true);
    explanation->setFont(bold);
    QPalette colours = explanation->palette();
    colours.setColor(QPalette::WindowText, look.explanationColour);
    explanation->setPalette(colours);

    m_web = new LinkButton(QStringLiteral("Sprawdź w internecie"), this);
    m_web->setObjectName(look.webButtonName);
    // The link stays readable over the dark picture on a pale plate of its own.
    m_web->setStyleSheet(QStringLiteral("QPushButton { color: #0000ff; background: rgba(255, 255, 255, 225);"
                                        " border: 1px solid #c0c0c0; border-radius: 3px; padding: 3px 8px; }"
                                        "QPushButton:focus { border: 1px dotted #0000ff; }"
                                        // Greyed while no address is set (see the button's tip).
                                        "QPushButton:disabled { color: #808080; }"));

    m_update = new QPushButton(QStringLiteral("Aktualizuj stawki z NBP…"), this);
    m_update->setObjectName(look.updateButtonName);
    m_file = new QPushButton(QStringLiteral("Wczytaj plik NBP…"), this);
    m_file->setObjectName(look.fileButtonName);
    // The NBP buttons also stay off auto-default, for the same reason as "Dodaj" and "Usuń".
    for (QPushButton* button : {m_update, m_file})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(bevel, 0, Qt::AlignHCenter);
    // This stretch and the one below it are equal, so they split the free height evenly. That
    // keeps the explanation and the link midway between the bevel and the NBP buttons.
    layout->addStretch(1);
    layout->addWidget(explanation);
    layout->addSpacing(8);
    layout->addWidget(m_web, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(m_update, 0, Qt::AlignHCenter);
    layout->addWidget(m_file, 0, Qt::AlignHCenter);

    // Tab order runs from top to bottom: "Dodaj", "Usuń", the link, "Aktualizuj", then "Wczytaj".
    setTabOrder(m_add, m_delete);
    setTabOrder(m_delete, m_web);
    setTabOrder(m_web, m_update);
    setTabOrder(m_update, m_file);
    // The picture is made once at 260 by 380 and scaled to the contents rectangle at each paint,
    // so it follows the panel's size without being rebuilt.
    m_picture = BanknotesPicture(260, 380);
}

void RatePagePanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect(), m_picture);
    // The painter must end before QFrame::paintEvent opens its own painter on the same widget.
    painter.end();
    QFrame::paintEvent(event);
}
