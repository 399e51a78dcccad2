/*
 * Shows the program's HTML help in a non-modal dialog with a QTextBrowser and three buttons. The
 * constructor fixes the file's path from the program folder and kFileName. showContents checks for
 * the file at each call, loads it or a note naming the missing path, and brings the window
 * forward. The Back button follows the browser's backwardAvailable signal, so it is enabled only
 * while there is history.
 */
#include "info/gui/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

const char* const HelpWindow::kFileName = "odsetki.html";

HelpWindow::HelpWindow(const QString& programDirectory, QWidget* parent)
    : QDialog(parent), m_path(QDir(programDirectory).filePath(QString::fromLatin1(kFileName)))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Tamblor - pomoc"));
    setModal(false);
    setSizeGripEnabled(true);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(false);   // the help links only within itself

    auto* contents = new QPushButton(QStringLiteral("Spis treści"), this);
    contents->setObjectName(QStringLiteral("ContentsButton"));
    auto* back = new QPushButton(QStringLiteral("Wstecz"), this);
    back->setObjectName(QStringLiteral("BackButton"));
    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    // Without auto-default, a focused button does not take Enter as a click.
    for (QPushButton* button : {contents, back, close})
        button->setAutoDefault(false);
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addLayout(buttons);
    resize(760, 600);
}

void HelpWindow::showContents()
{
    if (QFileInfo::exists(m_path)) {
        // Relative links inside the document resolve against the file's own folder.
        m_browser->setSource(QUrl::fromLocalFile(m_path));
    } else {
        // The path is HTML-escaped so that characters such as < or & in it show as text.
        m_browser->setHtml(QStringLiteral("<h2>Pomoc programu Tamblor</h2><p>Nie znaleziono pliku pomocy:</p><p><tt>")
                           + m_path.toHtmlEscaped() + QStringLiteral("</tt></p>"));
    }
    // Each call starts at the top, even when the window was already open and scrolled.
    m_browser->verticalScrollBar()->setValue(0);
    show();
    // raise and activateWindow bring an already open window in front of the main window.
    raise();
    activateWindow();
}
