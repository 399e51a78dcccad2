#include "report/gui/report_preview_dialog.h"

#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "report/document/report_document.h"
#include "report/results_report.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"

ReportPreviewDialog::ReportPreviewDialog(const QTextDocument& document, QString csvRows, UserInteraction& ui,
                                         QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_csvRows(std::move(csvRows))
    , m_ui(ui)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(ResultsReport::title());
    setModal(true);
    resize(820, 960);

    m_previewPrinter.setPageLayout(ReportPageLayout());
    m_preview = new QPrintPreviewWidget(&m_previewPrinter, this);
    m_preview->setObjectName(QStringLiteral("PreviewPages"));
    m_preview->setZoomMode(QPrintPreviewWidget::FitInView);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { PrintReport(m_document, *printer); });

    auto* buttons = new QHBoxLayout;
    QPushButton* wholePage = addButton(QStringLiteral("WholePageButton"), QStringLiteral("Cała strona"));
    QPushButton* zoomIn = addButton(QStringLiteral("ZoomInButton"), QStringLiteral("Powiększ"));
    QPushButton* zoomOut = addButton(QStringLiteral("ZoomOutButton"), QStringLiteral("Pomniejsz"));
    QPushButton* save = addButton(QStringLiteral("SaveButton"), QStringLiteral("Zapisz…"));
    QPushButton* print = addButton(QStringLiteral("PrintButton"), QStringLiteral("Drukuj…"));
    QPushButton* close = addButton(QStringLiteral("CloseButton"), QStringLiteral("Zamknij"));
    for (QPushButton* button : {wholePage, zoomIn, zoomOut, save, print})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);

    connect(wholePage, &QPushButton::clicked, m_preview, &QPrintPreviewWidget::fitInView);
    connect(zoomIn, &QPushButton::clicked, m_preview, [this] { m_preview->zoomIn(); });
    connect(zoomOut, &QPushButton::clicked, m_preview, [this] { m_preview->zoomOut(); });
    connect(save, &QPushButton::clicked, this, Guarded(&m_ui, [this] { saveReport(); }));
    connect(print, &QPushButton::clicked, this, &ReportPreviewDialog::printReport);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    close->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_preview, 1);
}

QPushButton* ReportPreviewDialog::addButton(const QString& objectName, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

void ReportPreviewDialog::saveReport()
{
    const QString path = m_ui.saveFileName(ReportFileFilter(), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    WriteReportFile(m_document, m_csvRows, path);
}

void ReportPreviewDialog::printReport()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ReportPageLayout());
    printer.setDocName(ResultsReport::title());
    QPrintDialog dialog(&printer, this);
    if (m_ui.showModal(&dialog) == QDialog::Accepted)
        PrintReport(m_document, printer);
}
