#pragma once
#include <QList>
#include <QPrintPreviewWidget>

class PagedReport;
class QGraphicsItem;
class QGraphicsView;

// The pages of the report preview. Zoom in and out, the whole-page zoom mode
// and scrolling are those of Qt's print preview; the pages are not recorded
// beforehand: each is laid out and painted by the paged report only when it
// comes into sight, so the preview opens on its first page at once and its
// last page is a scroll away, however long the report.
class ReportPagesPreview : public QPrintPreviewWidget {
    Q_OBJECT
public:
    // `printer` gives the paper the pages are shown on; both must outlive this.
    ReportPagesPreview(PagedReport& pages, QPrinter* printer, QWidget* parent = nullptr);

public slots:
    // The whole page in sight ("Cała strona").
    void fitWholePage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One item per page of the report; called again when the count grows.
    void syncPages();
    void fit();

    PagedReport& m_pages;
    QPrinter* m_printer;
    QGraphicsView* m_view;
    QList<QGraphicsItem*> m_items;
    bool m_syncQueued = false;
};
