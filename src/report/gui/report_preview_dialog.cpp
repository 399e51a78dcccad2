/*
 * Builds the modal report preview: a row of buttons over a ReportPagesPreview, which paints pages
 * on a printer given the report's page layout. Saving and printing take the prepared report
 * through WriteReportFile or PrintReport, each under a stoppable waiting task.
 * FittedWindowGeometry keeps the window within the screen's free area.
 */
#include "report/gui/report_preview_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "report/document/report_document.h"
#include "report/gui/report_pages_preview.h"
#include "report/results_report.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"
#include "widgets/waiting.h"

namespace {
// Room left for the window manager's frame: its title bar and borders.
const QMargins kFrameAllowance(8, 32, 8, 8);
}  // namespace

// Only the size is capped; the position always comes from centring. Example: natural 820×960,
// available 1366×768 at (0,0), frame 8,32,8,8. The inside is 1350×728 starting at (8,32), and the
// window is 820×728 centred there.
QRect FittedWindowGeometry(const QSize& natural, const QRect& available, const QMargins& frame)
{
    const QRect inside = available.marginsRemoved(frame);
    QRect placed(QPoint(0, 0), natural.boundedTo(inside.size()));
    placed.moveCenter(inside.center());
    return placed;
}

ReportPreviewDialog::ReportPreviewDialog(const BandedReport& report, PagedReport& pages, QString csvRows,
                                         UserInteraction& ui, QWidget* parent)
    : QDialog(parent)
    , m_report(report)
    , m_csvRows(std::move(csvRows))
    , m_ui(ui)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(ResultsReport::title());
    setModal(true);
    // The whole first page in sight on any screen, a 768-pixel laptop included.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Without a screen, the window keeps its natural size at the default position.
    if (screen)
        setGeometry(FittedWindowGeometry(naturalSize(), screen->availableGeometry(), kFrameAllowance));
    else
        resize(naturalSize());

    // Same layout as saving and printing, so the preview's paper and content rectangles match the
    // output.
    m_previewPrinter.setPageLayout(ReportPageLayout());
    m_preview = new ReportPagesPreview(pages, &m_previewPrinter, this);
    m_preview->setObjectName(QStringLiteral("PreviewPages"));

    auto* buttons = new QHBoxLayout;
    QPushButton* wholePage = addButton(QStringLiteral("WholePageButton"), QStringLiteral("Cała strona"));
    QPushButton* zoomIn = addButton(QStringLiteral("ZoomInButton"), QStringLiteral("Powiększ"));
    QPushButton* zoomOut = addButton(QStringLiteral("ZoomOutButton"), QStringLiteral("Pomniejsz"));
    QPushButton* save = addButton(QStringLiteral("SaveButton"), QStringLiteral("Zapisz…"));
    QPushButton* print = addButton(QStringLiteral("PrintButton"), QStringLiteral("Drukuj…"));
    QPushButton* close = addButton(QStringLiteral("CloseButton"), QStringLiteral("Zamknij"));
    // Close is added after the stretch, so it stands alone at the right end.
    for (QPushButton* button : {wholePage, zoomIn, zoomOut, save, print})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);

    connect(wholePage, &QPushButton::clicked, m_preview, &ReportPagesPreview::fitWholePage);
    connect(zoomIn, &QPushButton::clicked, m_preview, [this] { m_preview->zoomIn(); });
    connect(zoomOut, &QPushButton::clicked, m_preview, [this] { m_preview->zoomOut(); });
    connect(save, &QPushButton::clicked, this, Guarded(&m_ui, [this] { saveReport(); }));
    connect(print, &QPushButton::clicked, this, Guarded(&m_ui, [this] { printReport(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // With every button's autoDefault off, Enter always triggers Close.
    close->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_preview, 1);
}

QPushButton* ReportPreviewDialog::addButton(const QString& objectName, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    // Without this, a focused button would become the default and take Enter from Close.
    button->setAutoDefault(false);
    return button;
}

void ReportPreviewDialog::saveReport()
{
    const QString path = m_ui.saveFileName(ReportFileFilter(), QStringLiteral("pdf"));
    // An empty path writes nothing.
    if (path.isEmpty())
        return;
    StoppableTask task(m_ui, QStringLiteral("Zapisywanie raportu…"));
    // The task lives until the function returns, so its progress and stop cover the whole write.
    WriteReportFile(m_report, m_csvRows, path, task.progress());
}

void ReportPreviewDialog::printReport()
{
    // A fresh printer each time, separate from m_previewPrinter, so settings chosen in the print
    // dialog never change the preview's paper.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ReportPageLayout());
    printer.setDocName(ResultsReport::title());
    QPrintDialog dialog(&printer, this);
    if (m_ui.showModal(&dialog) != QDialog::Accepted)
        return;
    // A print stopped half-way is withdrawn, not printed in part.
    StoppableTask task(m_ui, QStringLiteral("Drukowanie raportu…"));
    if (!PrintReport(m_report, printer, task.progress()))
        printer.abort();
}
