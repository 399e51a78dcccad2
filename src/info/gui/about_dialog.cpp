/*
 * Builds the About window. A sunken HeaderBand painted with the speckled texture carries the large
 * title and the red product and version labels. Below it, the memo and the frame animation sit
 * side by side, and under them a row holds the web page link and Zamknij. The constructor creates
 * and lays out every widget first. It then calls setWebPage and showVersion, which write into
 * m_webPage, m_memo and m_version and so need those widgets to exist. The window has a fixed size
 * of 560 × 430, and the header takes a fifth of that height.
 */
#include "info/gui/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "info/gui/about_pictures.h"
#include "version.h"
#include "widgets/dialog_buttons.h"
#include "widgets/frame_animation.h"
#include "widgets/link_button.h"
#include "widgets/open_web_page.h"
#include "widgets/shadow_label.h"

namespace {

// The header band: a lowered bevel filled with the stretched speckled texture.
class HeaderBand : public QFrame {
public:
    // The texture is made once at 96 × 48 and stretched over the contents rectangle at every
    // paint.
    explicit HeaderBand(QWidget* parent) : QFrame(parent), m_texture(SpeckledTexture(96, 48))
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        // contentsRect leaves out the frame's width, so the texture fills only the inside of the
        // bevel.
        painter.drawPixmap(contentsRect(), m_texture);
        // The painter is ended before QFrame::paintEvent opens its own on the same widget. Two
        // active painters on one device are not allowed.
        painter.end();
        QFrame::paintEvent(event);
    }

private:
    QPixmap m_texture;
};

// The font is set in pixels (17), so the label keeps its size whatever the screen's resolution.
// The red is put in the WindowText role because QLabel draws its text in that role.
QLabel* RedLabel(const QString& text, const QString& name, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(17);
    font.setBold(bold);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(200, 0, 0));
    label->setPalette(colours);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(UserInteraction* ui, QWidget* parent) : GradientDialog(200, 150, parent), m_ui(ui)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(QStringLiteral("O programie"));
    setWindowIcon(AboutIcon());
    setModal(true);

    auto* header = new HeaderBand(this);
    header->setObjectName(QStringLiteral("headerBand"));
    auto* title = new ShadowLabel(QStringLiteral("ODSETKI    "), header);
    title->setObjectName(QStringLiteral("ProLabel1"));
    QFont big(QStringLiteral("DejaVu Serif"));
    big.setPixelSize(46);
    big.setBold(true);
    big.setItalic(true);
    title->setFont(big);
    title->setColours(palette().color(QPalette::Button), QColor(255, 0, 0), palette().color(QPalette::Light));

    auto* product = RedLabel(QStringLiteral("Tamblor"), QStringLiteral("productLabel"), true, header);
    auto* versionWord = RedLabel(QStringLiteral("wersja"), QStringLiteral("versionWordLabel"), false, header);
    m_version = RedLabel(QString(), QStringLiteral("versionLabel"), false, header);
    auto* versionRow = new QHBoxLayout;
    versionRow->setSpacing(6);
    versionRow->addWidget(versionWord);
    versionRow->addWidget(m_version);
    versionRow->addStretch();
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addStretch();
    names->addWidget(product);
    names->addLayout(versionRow);
    names->addStretch();
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(14, 4, 14, 4);
    headerLayout->addWidget(title);
    // The names column gets stretch 1 and the title none, so any spare width of the header goes to
    // the names and not the title.
    headerLayout->addLayout(names, 1);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memo"));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->viewport()->setCursor(Qt::CrossCursor);
    QFont memoFont = m_memo->font();
    memoFont.setPixelSize(15);
    m_memo->setFont(memoFont);

    m_animation = new FrameAnimation(InterestAnimationFrames(), 250, this);
    m_animation->setObjectName(QStringLiteral("animation"));
    m_animation->setMinimumSize(169, 150);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(12);
    // Stretches 3 and 2 share the spare width of the row between memo and animation in the ratio 3
    // : 2.
    middle->addWidget(m_memo, 3);
    middle->addWidget(m_animation, 2);

    m_webPage = new LinkButton(QString(), this);
    m_webPage->setObjectName(QStringLiteral("webPageButton"));
    m_close = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Zamknij"), this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setMinimumWidth(110);
    connect(m_webPage, &QPushButton::clicked, this, &AboutDialog::openWebPage);
    connect(m_close, &QPushButton::clicked, this, &AboutDialog::closeWindow);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_webPage);
    bottom->addStretch();
    bottom->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(14);
    layout->addWidget(header);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 0, 14, 0);
    body->setSpacing(14);
    body->addLayout(middle, 1);
    body->addLayout(bottom);
    layout->addLayout(body, 1);

    // The size is fixed before the header's height is taken, so height() is 430 here and the
    // header becomes 430 / 5 = 86 pixels high. Moving the next lines above this one would size the
    // header from the height the window had before.
    setFixedSize(560, 430);
    RemoveMaximiseButton(this);
    header->setFixedHeight(height() / 5);

    // Tab goes from Zamknij to the memo and then to the link, and Zamknij takes the first focus.
    setTabOrder(m_close, m_memo);
    setTabOrder(m_memo, m_webPage);
    m_close->setFocus();

    // These calls run last because they fill widgets made above.
    setWebPage(QStringLiteral(TAMBLOR_WEB_PAGE));
    showVersion();
}

void AboutDialog::setWebPage(const QString& address)
{
    // The address is trimmed, so one made only of blanks counts as empty. It then hides the button
    // and picks the memo's plain description. Each call replaces the memo's whole text, including
    // anything typed into it.
    m_webAddress = address.trimmed();
    m_webPage->setText(m_webAddress);
    m_webPage->setVisible(!m_webAddress.isEmpty());
    // Suggestions are asked for only where the build names a place to send them.
    m_memo->setPlainText(m_webAddress.isEmpty()
                             ? QString::fromUtf8("Program 'Tamblor' oblicza\nodsetki za zwłokę według\npolskich przepisów.")
                             : QString::fromUtf8("Sugestie dotyczące rozbudowy\nprogramu 'Tamblor' mile\nwidziane: ")
                                   + m_webAddress);
}

void AboutDialog::showVersion()
{
    m_version->setText(QStringLiteral(TAMBLOR_VERSION_TEXT));
}

void AboutDialog::openWebPage()
{
    // The empty check guards the slot when it is called directly, as the hidden button cannot be
    // clicked.
    if (!m_webAddress.isEmpty())
        OpenWebPage(*m_ui, m_webAddress);
}

void AboutDialog::closeWindow()
{
    // reject closes the window with a rejected result, the same way Escape does.
    reject();
}
