#include "widgets/lazy_page.h"

#include <QVBoxLayout>

LazyPage::LazyPage(const QString& objectName, std::function<QWidget*()> make, QWidget* parent)
    : QWidget(parent), m_make(std::move(make))
{
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QWidget* LazyPage::contents()
{
    if (!m_contents) {
        m_contents = m_make();
        layout()->addWidget(m_contents);
        // Shown before it was made, the page took the focus itself: as the tab
        // widget does for a page that was there, it goes on to the page's first
        // field in the focus chain.
        if (hasFocus()) {
            for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
                if ((next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !next->focusProxy() && next->isEnabled()
                    && isAncestorOf(next)) {
                    next->setFocus();
                    break;
                }
            }
        }
        emit built(m_contents);
    }
    return m_contents;
}
