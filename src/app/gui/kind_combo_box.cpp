#include "app/gui/kind_combo_box.h"

KindComboBox::KindComboBox(std::vector<InterestKind> kinds, QWidget* parent)
    : QComboBox(parent), m_kinds(std::move(kinds))
{
    addItems(InterestKindNames(m_kinds));
    // As wide as the longest kind, "podatkowe podwyższone (150%)" included.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setItemIndex(0);
    // The list, the arrows, the wheel and typing the first letters all change
    // the current item; the program's own changes are made quietly.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_itemIndex = index;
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
