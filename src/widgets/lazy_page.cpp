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
        emit built(m_contents);
    }
    return m_contents;
}
