#include "calc/gui/kind_combo_box.h"

#include <QLineEdit>

KindComboBox::KindComboBox(std::vector<InterestKind> kinds, QWidget* parent)
    : QComboBox(parent), m_kinds(std::move(kinds))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);   // typed text stays as typed
    addItems(InterestKindNames(m_kinds));
    setItemIndex(0);
    connect(this, &QComboBox::activated, this, [this](int index) {
        m_itemIndex = index;
        emit kindChanged();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_itemIndex = -1;
        emit kindChanged();
    });
}

void KindComboBox::setItemIndex(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
    m_itemIndex = currentIndex();
}

InterestKind KindComboBox::kind() const
{
    if (m_itemIndex < 0 || m_itemIndex >= static_cast<int>(m_kinds.size()))
        return kNoKind;
    return m_kinds[static_cast<size_t>(m_itemIndex)];
}
