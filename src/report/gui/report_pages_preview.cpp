#include "report/gui/report_pages_preview.h"

#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "base/errors.h"
#include "report/document/paged_report.h"

namespace {

// Room between the pages and around them, as a share of the paper's height.
constexpr qreal kGap = 0.04;

// One page: the paper with a shadow, and the report's page painted on it when
// the view asks for it.
class PageItem : public QGraphicsItem {
public:
    PageItem(PagedReport& pages, int page, const QRectF& paper, const QRectF& content,
             std::function<void()> painted)
        : m_pages(pages), m_page(page), m_paper(paper), m_content(content), m_painted(std::move(painted))
    {
    }

    QRectF boundingRect() const override { return m_paper.adjusted(0, 0, shadow(), shadow()); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const qreal s = shadow();
        painter->fillRect(m_paper.translated(s, s), QColor(0, 0, 0, 80));
        painter->fillRect(m_paper, Qt::white);
        painter->save();
        painter->setClipRect(m_paper);
        painter->translate(m_content.topLeft());
        const QSizeF layout = m_pages.pageSize();
        painter->scale(m_content.width() / layout.width(), m_content.height() / layout.height());
        try {
            m_pages.paintPage(m_page, *painter);
        } catch (const TamblorError& error) {
            // A grid cell the report cannot read: said on the page, as the
            // preview cannot stop to show an error box while it paints.
            painter->setPen(Qt::darkRed);
            painter->drawText(QRectF(QPointF(0, 0), layout), Qt::TextWordWrap, error.message());
        }
        painter->restore();
        m_painted();
    }

private:
    qreal shadow() const { return m_paper.width() * 0.006; }

    PagedReport& m_pages;
    int m_page;
    QRectF m_paper;
    QRectF m_content;
    std::function<void()> m_painted;
};

}  // namespace

ReportPagesPreview::ReportPagesPreview(PagedReport& pages, QPrinter* printer, QWidget* parent)
    : QPrintPreviewWidget(printer, parent), m_pages(pages), m_printer(printer), m_view(findChild<QGraphicsView*>())
{
    // Qt's own preview would record every page before showing one; nothing is
    // connected to its paintRequested, so its view holds only the pages here,
    // and its tracking of the current page (which reads its own page items)
    // is let go.
    m_view->verticalScrollBar()->disconnect(this);
    m_view->viewport()->installEventFilter(this);
    syncPages();
    setZoomMode(FitInView);
}

void ReportPagesPreview::syncPages()
{
    m_syncQueued = false;
    const int count = m_pages.pageCount();
    const QRectF paper = m_printer->pageLayout().fullRectPixels(m_printer->resolution());
    const QRectF content = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    const qreal gap = paper.height() * kGap;
    QGraphicsScene* scene = m_view->scene();
    while (m_items.size() > count)
        delete m_items.takeLast();
    while (m_items.size() < count) {
        const int page = int(m_items.size());
        auto* item = new PageItem(m_pages, page, paper, content, [this] {
            // A page met in order may end earlier than measured: then more
            // pages follow, added once the painting is over.
            if (!m_syncQueued && m_pages.pageCount() != m_items.size()) {
                m_syncQueued = true;
                QTimer::singleShot(0, this, &ReportPagesPreview::syncPages);
            }
        });
        item->setPos(gap, gap + page * (paper.height() + gap));
        scene->addItem(item);
        m_items.append(item);
    }
    scene->setSceneRect(0, 0, paper.width() + 2 * gap, gap + count * (paper.height() + gap));
}

void ReportPagesPreview::fitWholePage()
{
    fitInView();
    fit();
}

void ReportPagesPreview::fit()
{
    if (m_items.isEmpty() || zoomMode() != FitInView)
        return;
    // The page in sight now, kept in sight at the new zoom.
    const QPointF centre = m_view->mapToScene(m_view->viewport()->rect().center());
    int page = 0;
    while (page + 1 < m_items.size() && m_items.at(page + 1)->pos().y() <= centre.y())
        ++page;
    const QRectF target = m_items.at(page)->sceneBoundingRect().marginsAdded(
        QMarginsF(1, 1, 1, 1) * (m_items.at(page)->boundingRect().height() * kGap / 2));
    const QRectF viewport = m_view->viewport()->rect();
    const qreal scale = qMin(viewport.width() / target.width(), viewport.height() / target.height());
    // Qt's zoom factor counts the printer's resolution against the screen's.
    setZoomFactor(scale * m_printer->logicalDpiY() / logicalDpiY());
    setZoomMode(FitInView);
    m_view->centerOn(m_items.at(page));
}

bool ReportPagesPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &ReportPagesPreview::fit);
    return QPrintPreviewWidget::eventFilter(watched, event);
}
